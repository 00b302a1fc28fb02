// Keeps the rows of a list or a grid stacked in the order in which they are drawn. Tab and assistive technology both
// follow the order of an item's children, and a view adds each row where scrolling happened to make it: after a
// scroll to the end and back, the first rows would come last.
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace veltora {

class RowOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)

public:
    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);

signals:
    void viewChanged();

private:
    void followRows();
    /// Once the view has laid out what made or moved a row.
    void restackLater();
    void restack();

    QPointer<QQuickItem> m_view;
    QPointer<QQuickItem> m_content;
    bool m_isPending = false;
};

} // namespace veltora

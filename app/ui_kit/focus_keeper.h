// Makes the keyboard usable in whatever scrolls: the focused control is scrolled into view, and Tab walks the rows of
// a list in their order. One of these serves the whole window that it is placed in.
#pragma once

#include <QQuickItem>

namespace veltora {

class FocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void revealFocus();
};

} // namespace veltora

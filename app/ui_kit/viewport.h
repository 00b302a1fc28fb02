// `Viewport`, the window's layout as QML sees it.
#pragma once

#include "base/provider/container.h"

#include <QQmlEngine>
#include <QSizeF>

namespace veltora {

// Holds no layout of its own, only the container and its subscriptions. `layoutChanged` serves
// three properties, so a change to one makes bindings to the others read again as well.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Written by the `ViewSizeReporter` alone.
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY layoutChanged)
    Q_PROPERTY(double titleBarInset READ titleBarInset NOTIFY layoutChanged)
    Q_PROPERTY(double overlayTopOffset READ overlayTopOffset NOTIFY layoutChanged)

public:
    explicit Viewport(Container& container);
    // Needs a `KitEngine`, whose container it uses; the cast throws for any other engine.
    static Viewport* create(QQmlEngine* engine, QJSEngine* /*scripts*/);

    QSizeF size() const;
    void setSize(const QSizeF& size);
    bool isMobile() const;
    double titleBarInset() const;
    double overlayTopOffset() const;

signals:
    void sizeChanged();
    void layoutChanged();

private:
    // Kept by reference, so the container must outlive this object.
    Container& m_container;
    Subscription m_onSize;
    Subscription m_onMode;
    Subscription m_onInset;
};

} // namespace veltora

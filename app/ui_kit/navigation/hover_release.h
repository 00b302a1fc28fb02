// Takes the hover from whatever a modal frame covers as it opens. A popup below another gets no leave event when the
// pointer moves on, so its button would otherwise stay lit, and keep its tooltip, after both have closed.
#pragma once

#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace veltora {

class HoverRelease : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Every control in the window outside `frame`, the item of the popup that is opening, is no longer hovered.
    Q_INVOKABLE void releaseBeside(QQuickItem* frame);
};

} // namespace veltora

#include "shell/window/qml_window.h"

#include "base/error.h"

#include <QIcon>
#include <QQmlComponent>

namespace veltora {
namespace {

constexpr QSize usualSize{680, 580};
constexpr QSize minimumSize{380, 400};
constexpr QSizeF maximumSize{16384, 16384};

} // namespace

QSize windowSizeFrom(const WindowProps& stored) {
    const QSizeF size(stored.width, stored.height);
    return size.isEmpty() ? usualSize : size.boundedTo(maximumSize).toSize().expandedTo(minimumSize);
}

QmlWindow::QmlWindow(Container& container, WindowUserInterface& userInterface, const QString& file,
                     const WindowProps& stored, const QVariantMap& properties)
    : m_engine(container, userInterface) {
    QVariantMap initial = properties;
    initial["width"] = windowSizeFrom(stored).width();
    initial["height"] = windowSizeFrom(stored).height();

    QQmlComponent component(&m_engine, QUrl("qrc:/qt/qml/Veltora/Shell/" + file));
    m_window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(initial)));
    if (!m_window) {
        throw Error(component.errorString());
    }
    m_window->setMinimumSize(minimumSize);
    m_window->setIcon(QIcon(":/assets/icons/app.svg"));
    m_window->installEventFilter(this);
}

bool QmlWindow::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::Close) {
        return false;
    }
    event->ignore();
    onCloseRequest();
    return true;
}

} // namespace veltora

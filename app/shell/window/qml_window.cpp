/*
 * Loads a window's QML in two steps, so that compiling can overlap with other work. PreparedWindow
 * starts the compiling and owns the engine; QmlWindow takes it over, gives the engine its
 * container and creates the hidden window at the stored size. Waiting for ready() is optional, as
 * QmlWindow finishes an unfinished component itself. Close events are turned into calls of
 * onCloseRequest.
 */
#include "shell/window/qml_window.h"

#include "base/completer.h"
#include "base/error.h"

#include <QIcon>
#include <QQmlComponent>

namespace veltora {
namespace {

constexpr QSize usualSize{680, 580};
constexpr QSize minimumSize{380, 400};
constexpr QSizeF maximumSize{16384, 16384};

} // namespace

// One side of zero or less discards both: 800 by 0 gives 680 by 580. Otherwise each side is
// limited by itself, so 300 by 20000 becomes 380 by 16384. The upper limit is applied before
// rounding to whole numbers, which keeps huge stored values within the range of int.
QSize windowSizeFrom(const WindowProps& stored) {
    const QSizeF size(stored.width, stored.height);
    return size.isEmpty() ? usualSize : size.boundedTo(maximumSize).toSize().expandedTo(minimumSize);
}

PreparedWindow::PreparedWindow(WindowUserInterface& userInterface, const QString& file)
    : m_engine(std::make_unique<KitEngine>(userInterface)),
      m_component(std::make_unique<QQmlComponent>(m_engine.get())) {
    m_component->loadUrl(QUrl("qrc:/qt/qml/Veltora/Shell/" + file), QQmlComponent::Asynchronous);
}

PreparedWindow::PreparedWindow(PreparedWindow&&) noexcept = default;
PreparedWindow& PreparedWindow::operator=(PreparedWindow&&) noexcept = default;

PreparedWindow::~PreparedWindow() {
    // The component belongs to the engine's types; it goes first.
    m_component.reset();
}

Task<> PreparedWindow::ready() const {
    // A change of status need not be the last one, so the state is tested again after each. A
    // failed component is no longer loading and ends the loop too; the error comes up when the
    // window is created.
    while (m_component->isLoading()) {
        const Completer<> changed;
        const QMetaObject::Connection connection =
            QObject::connect(m_component.get(), &QQmlComponent::statusChanged, [changed] { changed.complete(); });
        co_await changed.task();
        QObject::disconnect(connection);
    }
}

QmlWindow::QmlWindow(Container& container, WindowUserInterface& userInterface, const QString& file,
                     const WindowProps& stored, const QVariantMap& properties)
    : QmlWindow(PreparedWindow(userInterface, file), container, stored, properties) {}

QmlWindow::QmlWindow(PreparedWindow prepared, Container& container, const WindowProps& stored,
                     const QVariantMap& properties)
    : m_prepared(std::move(prepared)) {
    // The container must be there before the QML objects are created, since they may ask for it
    // while they are being made.
    m_prepared.m_engine->setContainer(container);
    QQmlComponent& component = *m_prepared.m_component;
    if (component.isLoading()) {
        // Whatever is left is compiled on this thread, now.
        component.loadUrl(component.url(), QQmlComponent::PreferSynchronous);
    }
    QVariantMap initial = properties;
    initial["width"] = windowSizeFrom(stored).width();
    initial["height"] = windowSizeFrom(stored).height();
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

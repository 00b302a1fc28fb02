/*
 * Passes the layout held by the providers on to QML. The getters read the container at each call
 * and store nothing, while the subscriptions only emit the signals that make bindings read again.
 */
#include "ui_kit/viewport.h"

#include "state/actions/setting_actions.h"
#include "state/layout.h"
#include "ui_kit/kit_engine.h"

namespace veltora {

Viewport::Viewport(Container& container)
    : m_container(container), m_onSize(container.listen(viewSizeProvider, [this] { emit sizeChanged(); })),
      m_onMode(container.listen(viewModeProvider, [this] { emit layoutChanged(); })),
      m_onInset(container.listen(overlayTopOffsetProvider, [this] { emit layoutChanged(); })) {}

Viewport* Viewport::create(QQmlEngine* engine, QJSEngine* /*scripts*/) {
    return new Viewport(dynamic_cast<KitEngine&>(*engine).container());
}

QSizeF Viewport::size() const {
    return m_container.read(viewSizeProvider);
}

void Viewport::setSize(const QSizeF& size) {
    // Emits nothing itself: `sizeChanged` comes from the subscription to `viewSizeProvider`.
    m_container.read(themeActionProvider).setViewSize(size);
}

bool Viewport::isMobile() const {
    // Derived by the provider, so QML and C++ share one answer.
    return m_container.read(isMobileViewProvider);
}

double Viewport::titleBarInset() const {
    return m_container.read(titleBarInsetProvider);
}

double Viewport::overlayTopOffset() const {
    return m_container.read(overlayTopOffsetProvider);
}

} // namespace veltora

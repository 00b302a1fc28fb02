/*
 * Carries out requests to the user through the window: messages, dialogs, navigation, links and
 * the clipboard. Dialogs and navigation need a root navigator, and do without one by returning no
 * answer or doing nothing.
 */
#include "ui_kit/window_user_interface.h"

#include "l10n/messages.h"
#include "ui_kit/dialogs/dialogs.h"
#include "ui_kit/navigation/navigator.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace veltora {

void WindowUserInterface::showMessage(const QString& text) {
    m_messages.show({.text = text});
}

Task<std::optional<bool>> WindowUserInterface::showConfirmDialog(Confirmation confirmation) {
    if (rootNavigator() == nullptr) {
        co_return std::nullopt;
    }
    // The qualified name selects the free function; the bare name would find this method again.
    co_return co_await veltora::showConfirmDialog(rootNavigator(), std::move(confirmation));
}

void WindowUserInterface::popToRoot() {
    if (Navigator* root = rootNavigator()) {
        root->popToRoot();
    }
}

// Loops over a copy, since a callback that ends its subscription erases its entry from
// `m_handBacks` during the loop.
void WindowUserInterface::handBackEdits() {
    // Each closes its page, which ends its subscription.
    for (const auto handBacks = m_handBacks; const auto& [key, handBack] : handBacks) {
        handBack();
    }
}

// Keys come from a counter, so ending a subscription removes only its own callback. It captures
// `this` and must not outlive the object.
Subscription WindowUserInterface::onHandBackEdits(std::function<void()> handBack) {
    const int key = m_nextHandBack++;
    m_handBacks.emplace(key, std::move(handBack));
    return Subscription([this, key] { m_handBacks.erase(key); });
}

void WindowUserInterface::openLinkExternally(const QUrl& link) {
    // The opener would take a link without a scheme for a file or an option.
    if (!link.isValid() || link.isRelative() || !QDesktopServices::openUrl(link)) {
        showMessage(messages::unableToOpenLink());
    }
}

void WindowUserInterface::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool WindowUserInterface::isInForeground() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

Navigator* WindowUserInterface::rootNavigator() const {
    // Null when no navigator is set, which callers have to check.
    return qobject_cast<Navigator*>(m_rootNavigator);
}

void WindowUserInterface::setRootNavigator(Navigator* navigator) {
    m_rootNavigator = navigator;
}

} // namespace veltora

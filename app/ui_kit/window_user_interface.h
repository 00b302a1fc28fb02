// The `UserInterface` of the real window: its message queue and its root navigator.
#pragma once

#include "state/user_interface.h"
#include "ui_kit/messages/message_manager.h"

namespace veltora {

class Navigator;

class WindowUserInterface final : public UserInterface {
public:
    explicit WindowUserInterface(Clock& clock) : m_messages(clock) {}

    void showMessage(const QString& text) override;
    /// Counts as dismissed while there is no window to show it in.
    Task<std::optional<bool>> showConfirmDialog(Confirmation confirmation) override;
    void popToRoot() override;
    void openLinkExternally(const QUrl& link) override;
    void copyToClipboard(const QString& text) override;
    bool isInForeground() const override;

    MessageManager& messageManager() { return m_messages; }

    /// Null until the `AppFrame` exists.
    Navigator* rootNavigator() const;
    void setRootNavigator(Navigator* navigator);

private:
    MessageManager m_messages;
    QPointer<QObject> m_rootNavigator;
};

} // namespace veltora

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
    void handBackEdits() override;
    void openLinkExternally(const QUrl& link) override;
    void copyToClipboard(const QString& text) override;
    bool isInForeground() const override;

    MessageManager& messageManager() { return m_messages; }

    /// What a page that hands its edits back does on `handBackEdits`, while the subscription lives.
    Subscription onHandBackEdits(std::function<void()> handBack);

    /// Null until the `AppFrame` exists.
    Navigator* rootNavigator() const;
    void setRootNavigator(Navigator* navigator);

private:
    MessageManager m_messages;
    QPointer<QObject> m_rootNavigator;
    std::map<int, std::function<void()>> m_handBacks;
    int m_nextHandBack = 0;
};

} // namespace veltora

// A user interface without a window, which notes what it is asked to do.
#pragma once

#include "state/user_interface.h"

namespace veltora::test {

class RecordingUserInterface final : public UserInterface {
public:
    void showMessage(const QString& text) override {
        if (!text.isEmpty()) {
            messages << text;
        }
    }

    Task<std::optional<bool>> showConfirmDialog(Confirmation confirmation) override {
        confirmations << confirmation;
        co_return answer;
    }

    void popToRoot() override { ++popToRootCount; }
    void handBackEdits() override {}
    void openLinkExternally(const QUrl& link) override { openedLinks << link; }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    bool isInForeground() const override { return true; }

    /// What the user answers to every dialog.
    std::optional<bool> answer = true;

    QStringList messages;
    QList<Confirmation> confirmations;
    QList<QUrl> openedLinks;
    QString clipboard;
    int popToRootCount = 0;
};

} // namespace veltora::test

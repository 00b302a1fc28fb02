// The little that actions need of the window. The UI kit implements it; tests record it.
#pragma once

#include "base/provider/container.h"

#include <QUrl>

namespace veltora {

struct Confirmation {
    QString text;
    /// Each of these three takes its usual text when it is empty.
    QString title;
    QString confirmText;
    QString cancelText;
    bool offersCancel = true;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    /// Queues a transient message. An empty text shows nothing.
    virtual void showMessage(const QString& text) = 0;

    /// True for Confirm, false for Cancel, none when the dialog is dismissed.
    virtual Task<std::optional<bool>> showConfirmDialog(Confirmation confirmation) = 0;

    /// Closes every page, sheet and dialog above the home view.
    virtual void popToRoot() = 0;

    /// Has each open page that hands its edits back when it is left do so now, as the program is about to quit. Those
    /// who opened the pages take the edits in a later turn of the event loop.
    virtual void handBackEdits() = 0;

    /// Hands the link to the application registered for it, and tells the user when that fails.
    virtual void openLinkExternally(const QUrl& link) = 0;

    virtual void copyToClipboard(const QString& text) = 0;

    virtual bool isInForeground() const = 0;
};

/// Whoever makes the container supplies it.
extern const Service<UserInterface> userInterfaceProvider;

} // namespace veltora

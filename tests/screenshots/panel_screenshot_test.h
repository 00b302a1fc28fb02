// The fixture of the screenshots of the account's pages, which show what the stand-in panel holds.
#pragma once

#include "support/account/account_test.h"

namespace veltora::test {

class PanelScreenshotTest : public AccountTest {
protected:
    /// Signed in as the demo account, the page wide and narrow, light and dark, and at its most cramped. Each picture
    /// is taken once `ready` is shown, in English; `prepare` runs before that.
    void
    shoot(const QString& name, const QString& qml, const QString& ready, const std::function<void()>& prepare = [] {});
    /// The same, for a dialog that `open` opens: a picture without it fails the test.
    void shootDialog(const QString& name, const QString& qml, const QString& ready, const std::function<void()>& open);

    /// Whether a dialog is open, once any that is on its way has come.
    [[nodiscard]] testing::AssertionResult comesToShowDialog();

    /// Of the pages that `shoot` shows.
    QString module = "Veltora.Panel";
};

} // namespace veltora::test

// The fixture of whatever needs the account: the whole program, a window of the kit, and the stand-in panel.
#pragma once

#include "panel/session/account_session.h"
#include "support/kit/kit_test.h"
#include "support/l10n/scoped_locale.h"
#include "support/panel/test_panel.h"
#include "support/state/test_program.h"

#include <optional>

namespace veltora::test {

class AccountTest : public testing::Test, protected TestProgram {
protected:
    static constexpr const char* authKey = "xboard_auth_data_xboard_127.0.0.1";

    /// Starts the program with the panel's site configuration.
    void startProgram();
    void applySiteConfig();
    /// As if the demo account had signed in during an earlier run.
    void storeAuthorisation() { secureStore.entries[authKey] = panel.openSession(); }

    AccountSessionNotifier& account() { return read(accountSessionNotifierProvider); }
    /// Waits for it.
    AccountSession session() { return await(container().fetch(accountSessionProvider)); }
    qsizetype requestCount(const QString& path) const { return panel.requestsTo(path).size(); }
    /// The pop-up notice has tests of its own; elsewhere it would stand over the page whenever its answer came first.
    void dropPopupNotices();

    /// Starts the program and shows the QML object as the home page. Its module is imported.
    void show(const QString& module, const QString& qml, QSize size = {680, 580});
    /// Signed in, the page in Russian at text scale 1.4: its longest texts at their largest, for the rest of the test.
    void showCramped(const QString& qml, QSize size);
    [[nodiscard]] testing::AssertionResult comesToShow(const QString& name);
    /// For a message of an action, which goes to the recorder rather than to the window.
    [[nodiscard]] testing::AssertionResult comesToSay(const QString& message);

    TestPanel panel{clock};
    WindowUserInterface windowInterface{clock};
    std::unique_ptr<KitEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<TestWindow> screen;
    std::optional<ScopedLocale> locale;
};

} // namespace veltora::test

// What opening a profile's custom rules costs with 10,000 rules against 100, once the database has answered: only
// rows in view are to be made.
#include "figure.h"
#include "proxies/proxies_screens.h"
#include "state/profiles/overrides.h"
#include "support/kit/kit_test.h"
#include "support/kit/test_window.h"
#include "support/state/test_program.h"
#include "support/waiting.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora::bench {
namespace {

// Reuses one profile and one window for all rounds. prepare() leaves the page closed and the rules
// in memory, so that open() is timed without the database.
class RuleListPage : public test::TestProgram {
public:
    RuleListPage() {
        start();
        m_profileId = addProfile("proxies: []\nrules:\n  - MATCH,DIRECT\n").id;
        m_engine = std::make_unique<KitEngine>(container(), m_windowInterface);
        m_window = test::makeKitWindow(*m_engine, {}, "Item {}", {900, 760}, home.root.path());
        m_screen.emplace(*m_window);
        m_screen->activate();
    }

    /// Closed, with that many custom rules already read.
    void prepare(int ruleCount) {
        // The first row stands for the whole page: while it is shown, the page counts as open. In
        // the first round it is not, and no key is pressed.
        if (m_screen->shows(firstRow)) {
            m_screen->press(Qt::Key_Escape);
        }
        if (m_screen->shows(firstRow)) {
            throw Error("The rules list did not close");
        }
        QList<Rule> rules;
        for (int number = 1; number <= ruleCount; ++number) {
            rules.append({.id = number,
                          .ruleAction = RuleAction::DOMAIN_SUFFIX,
                          .content = QString("site-%1.example").arg(number),
                          .ruleTarget = number % 3 == 0 ? "REJECT" : "DIRECT"});
        }
        // Replaces the rules of the round before, so numbering from 1 again brings no duplicates.
        test::await(database.rulesDao.replaceCustomRules(m_profileId, rules));
        const auto rulesNow = profileCustomRulesProvider(m_profileId);
        // The subscription is kept in a member so that it outlives this call and the rules are
        // still held when open() runs. Assigning it lets go of the one from the round before.
        m_keepsRulesRead = container().listen(rulesNow, [] {});
        // The size tells new rules from old ones because rounds alternate between 10,000 and 100.
        // While there is no data yet, the empty list stands in with size 0.
        if (!test::waitUntil(
                [&] { return container().read(rulesNow).data.value_or(QList<Rule>()).size() == ruleCount; })) {
            throw Error("The rules were not read");
        }
    }

    /// Until its first frame has been drawn.
    void open() {
        spawn(openCustomRules(m_window.get(), m_profileId));
        m_screen->settle();
        // Rule 1 exists at either size, so the same check serves both. The grab renders the
        // window, so drawing is timed too.
        if (!m_screen->shows(firstRow) || m_window->grabWindow().isNull()) {
            throw Error("The rules list did not open");
        }
    }

private:
    // Has to match what the page shows for rule 1 of prepare(). If the two differ, an open page
    // goes unnoticed and open() fails.
    static constexpr const char* firstRow = "DOMAIN_SUFFIX site-1.example";

    Id m_profileId = 0;
    WindowUserInterface m_windowInterface{clock};
    std::unique_ptr<KitEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::optional<test::TestWindow> m_screen;
    // Declared last and so destroyed first, while the window, the engine and the program's
    // container still exist.
    Subscription m_keepsRulesRead;
};

// There are a hundred times as many rules on the large side, so a row made for each would go far
// beyond 3.
const Figure manyRules("rules_10000_vs_100", atMost(3), [] {
    RuleListPage page;
    return costRatio([&] { page.prepare(10'000); }, [&] { page.open(); }, [&] { page.prepare(100); },
                     [&] { page.open(); });
});

} // namespace
} // namespace veltora::bench

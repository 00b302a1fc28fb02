// What opening the node selection costs with 5000 nodes in the group, against 50: only tiles in view are to be made.
#include "figure.h"
#include "proxies/proxies_screens.h"
#include "state/actions/core_action.h"
#include "state/proxies/groups.h"
#include "support/core/scripted_core.h"
#include "support/kit/kit_test.h"
#include "support/kit/test_window.h"
#include "support/state/test_program.h"
#include "support/waiting.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

namespace veltora::bench {
namespace {

// One program and one window serve all rounds. prepare() must come before each open(), since it
// closes the page that the last round left open.
class NodeSelection : public test::TestProgram {
public:
    NodeSelection() {
        installation.corePath = m_core.path();
        create();
        test::await(read(coreActionProvider).connectCore());
        m_engine = std::make_unique<KitEngine>(container(), m_windowInterface);
        m_window = test::makeKitWindow(*m_engine, {}, "Item {}", {900, 760}, home.root.path());
        m_screen.emplace(*m_window);
        m_screen->activate();
    }

    /// Closed, with one group of that many nodes.
    void prepare(int nodeCount) {
        // In the first round no page is open yet and no key is pressed.
        if (m_screen->shows(pageName)) {
            m_screen->press(Qt::Key_Escape);
        }
        // A page still open here would make the next open() look cheaper than it is.
        if (m_screen->shows(pageName)) {
            throw Error("The node selection did not close");
        }
        Group group{.hidden = false, .name = "Main"};
        for (int number = 1; number <= nodeCount; ++number) {
            group.all.append({.name = QString("Node %1").arg(number), .type = "Socks5"});
        }
        container().set(groupsProvider, {group});
        // Lets the work that the new group sets off happen here, in the set-up, and not in the
        // timed open().
        test::processPendingEvents();
    }

    /// Until its first frame has been drawn.
    void open() {
        spawn(openNodeSelection(m_window.get()));
        m_screen->settle();
        // "Node 1" is in the group at either size, so one check serves both. Grabbing the window
        // renders it, which makes drawing part of the cost.
        if (!m_screen->shows("Node 1") || m_window->grabWindow().isNull()) {
            throw Error("The node selection did not open");
        }
    }

private:
    static constexpr const char* pageName = "Node selection";

    // Members are destroyed from the last to the first, so the screen goes before its window, the
    // window before its engine, and the engine before the interface it was given.
    test::ScriptedCore m_core;
    WindowUserInterface m_windowInterface{clock};
    std::unique_ptr<KitEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::optional<test::TestWindow> m_screen;
};

// The large group has a hundred times as many nodes, so making a tile for each of them would show
// as a ratio far above 2.
const Figure manyNodes("nodes_5000_vs_50", atMost(2), [] {
    NodeSelection page;
    return costRatio([&] { page.prepare(5'000); }, [&] { page.open(); }, [&] { page.prepare(50); },
                     [&] { page.open(); });
});

} // namespace
} // namespace veltora::bench

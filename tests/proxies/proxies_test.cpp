/*
 * Builds plain group data and drives the fixture that opens one proxy screen in a kit window. The
 * engine is made before the window, and the window before its TestWindow, as each is built from
 * the one before.
 */
#include "proxies/proxies_test.h"

#include "state/actions/core_action.h"
#include "support/kit/kit_test.h"

namespace veltora::test {

Group groupOf(const QString& name, const QStringList& members, GroupType type) {
    const auto node = [](const QString& member) { return Proxy{.name = member, .type = "Socks5"}; };
    return {.type = type, .all = mapped(members, node), .hidden = false, .name = name};
}

bool isDraggingIn(const QQuickItem& item) {
    // The nearest item that has a `dragIndex` decides, even if an outer list has one too. A
    // negative index means that no row is held, and so does reaching the root.
    for (const QQuickItem* list = &item; list != nullptr; list = list->parentItem()) {
        if (const QVariant index = list->property("dragIndex"); index.isValid()) {
            return index.toInt() >= 0;
        }
    }
    return false;
}

void ProxiesTest::startWithScriptedCore() {
    installation.corePath = core.path();
    create();
    await(read(coreActionProvider).connectCore());
}

qsizetype ProxiesTest::requestCount(ActionMethod method) const {
    return std::ranges::count(core.requests, method, &Action::method);
}

void ProxiesTest::open(Task<> (*opener)(const QObject*), QSize size) {
    engine = std::make_unique<KitEngine>(container(), windowInterface);
    window = makeKitWindow(*engine, {}, "Item {}", size, home.root.path());
    screen = std::make_unique<TestWindow>(*window);
    screen->activate();
    spawn(opener(window.get()));
    screen->settle();
}

} // namespace veltora::test

/*
 * Builds a QML page in a test window on top of a running program whose core is a ScriptedCore,
 * then lets a test search the item tree and count what was asked of the core. A test starts the
 * program first, then shows a page, since the engine is made from the program's container.
 */
#include "dashboard/watch_test.h"

#include "base/record_json.h"
#include "state/actions/core_action.h"
#include "support/kit/kit_test.h"

namespace veltora::test {
namespace {

// Searches depth first, testing an item before its children. A hidden item ends its branch, so
// nothing below it is found. The isValid check keeps an item that lacks the property from
// equalling an invalid value.
QQuickItem* findIn(QQuickItem& item, const char* name, const QVariant& value) {
    if (!item.isVisible()) {
        return nullptr;
    }
    if (const QVariant own = item.property(name); own.isValid() && own == value) {
        return &item;
    }
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = findIn(*child, name, value)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

QQuickItem* findWithin(QQuickItem& root, const char* name, const QVariant& value) {
    QQuickItem* found = findIn(root, name, value);
    if (!found) {
        throw Error(QString("Nothing has %1 %2").arg(name, value.toString()));
    }
    return found;
}

TrackerInfo trackerOf(const QString& id, const QString& host, const QStringList& chains) {
    return {.id = id,
            .upload = 100,
            .download = 2048,
            .start = QDateTime::currentDateTime(),
            .metadata = {.network = "tcp", .destinationIP = "10.0.0.1", .destinationPort = "443", .host = host},
            .chains = chains,
            .rule = "Match"};
}

json::value connectionsReply(const QList<TrackerInfo>& connections) {
    // The object is turned into text first, so the reply wraps that text and not the object
    // itself.
    return toJson(jsonText(json::object{{"connections", toJson(connections)}}));
}

void WatchTest::startWithScriptedCore() {
    installation.corePath = core.path();
    create();
    await(read(coreActionProvider).connectCore());
}

qsizetype WatchTest::requestCount(ActionMethod method) const {
    return std::ranges::count(core.requests, method, &Action::method);
}

void WatchTest::show(const QString& qml, QSize size) {
    // The engine is made once and serves later pages too.
    if (!engine) {
        engine = std::make_unique<KitEngine>(container(), windowInterface);
    }
    // The screen refers to the window, so it goes first.
    screen.reset();
    window.reset();
    window = makeKitWindow(*engine, "import Veltora.Dashboard", qml, size, home.root.path());
    screen = std::make_unique<TestWindow>(*window);
    screen->activate();
}

QQuickItem* WatchTest::findItem(const char* name, const QVariant& value) const {
    return findIn(*window->contentItem(), name, value);
}

} // namespace veltora::test

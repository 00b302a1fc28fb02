// The real program with a hand on it, for the soak figure. The host and the library are those that ship; beside them
// a driver works the window through the objects of its screens, as a user's presses would: it connects, turns to
// every page of the window and opens what each of them leads to, then disconnects. It reads on its standard input how
// many such rounds to run, tells each step, says "round <number>" after each round, and rests after the last until
// told more. Between its steps it returns to the event loop, as input does, so that what the program puts off to
// later happens as it would for a user.
#include "host/host.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <qcoro/qcorotask.h>
#include <unistd.h>

#include <cstdio>
#include <set>

namespace veltora {
namespace {

using namespace std::chrono_literals;

void say(const QByteArray& line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const QByteArray& what) {
    say("soak failed: " + what);
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

/// Hands the event loop a few milliseconds.
struct Pause {
    static bool await_ready() { return false; }
    static void await_suspend(std::coroutine_handle<> waiting) {
        QTimer::singleShot(5ms, [waiting] { waiting.resume(); });
    }
    static void await_resume() {}
};

/// Lets the event loop run until the condition holds.
QCoro::Task<> waitFor(QByteArray what, std::function<bool()> condition) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > 20'000) {
            fail("never came: " + what);
        }
        co_await Pause{};
    }
}

/// Every object below the window's content, depth first.
void collect(QObject* object, std::vector<QObject*>& found, std::set<QObject*>& seen) {
    if (!seen.insert(object).second) {
        return;
    }
    found.push_back(object);
    for (QObject* child : object->children()) {
        collect(child, found, seen);
    }
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems()) {
            collect(child, found, seen);
        }
    }
}

bool isNamed(const QObject* object, const char* typeName) {
    return std::string_view(object->metaObject()->className()).find(typeName) != std::string_view::npos;
}

bool isShown(const QObject* object) {
    const auto* item = qobject_cast<const QQuickItem*>(object);
    return item && item->isVisible() && item->isEnabled();
}

void invoke(QObject* object, const char* method, const QString& argument = {}) {
    const bool isCalled = argument.isNull() ? QMetaObject::invokeMethod(object, method)
                                            : QMetaObject::invokeMethod(object, method, Q_ARG(QString, argument));
    if (!isCalled) {
        fail(QByteArray("cannot call ") + method + " of " + object->metaObject()->className());
    }
}

/// As the stand-in system tools have set it.
bool isSystemProxyOn() {
    QFile file(qEnvironmentVariable("VELTORA_SANDBOX_TOOLS_STATE"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QJsonArray services = QJsonDocument::fromJson(file.readAll())["services"].toArray();
    return std::ranges::any_of(services, [](const QJsonValue& service) {
        return service["enabled"].toBool() && service["socks"]["enabled"].toBool();
    });
}

class Driver : public QObject {
public:
    explicit Driver(std::function<QQuickWindow*()> window)
        : m_window(std::move(window)), m_port(static_cast<quint16>(qEnvironmentVariableIntValue("VELTORA_SOAK_PORT"))) {
        connect(&m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
    }

private:
    void readInput() {
        char buffer[64];
        const ssize_t length = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        // Nothing more is read until these rounds have run.
        m_input.setEnabled(false);
        if (length > 0) {
            m_running = runRounds(QByteArray(buffer, length).trimmed().toInt());
        }
    }

    QCoro::Task<> runRounds(int count) {
        for (int round = 0; round < count; ++round) {
            co_await runRound();
            say("round " + QByteArray::number(++m_done));
        }
        m_input.setEnabled(true);
    }

    std::vector<QObject*> objects() const {
        std::vector<QObject*> found;
        std::set<QObject*> seen;
        if (QQuickWindow* window = m_window()) {
            collect(window->contentItem(), found, seen);
        }
        return found;
    }

    QObject* find(const char* typeName) const {
        const std::vector<QObject*> all = objects();
        const auto found = std::ranges::find_if(all, [typeName](QObject* object) { return isNamed(object, typeName); });
        return found == all.end() ? nullptr : *found;
    }

    QCoro::Task<QObject*> wait(const char* typeName) const {
        QObject* found = nullptr;
        co_await waitFor(typeName, [&] { return (found = find(typeName)) != nullptr; });
        co_return found;
    }

    /// Until the window has drawn what the last step changed, or has had nothing to draw for a while. Like a quick
    /// user, it does not wait for animations to end.
    QCoro::Task<> settle() const {
        QQuickWindow* window = m_window();
        if (!window) {
            fail("no window");
        }
        bool isDrawn = false;
        QElapsedTimer elapsed;
        elapsed.start();
        const QMetaObject::Connection frames =
            connect(window, &QQuickWindow::frameSwapped, [&isDrawn] { isDrawn = true; });
        co_await waitFor("a frame", [&] { return isDrawn || elapsed.elapsed() > 150; });
        disconnect(frames);
    }

    bool isCoreListening() const {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        return socket.waitForConnected(200);
    }

    QCoro::Task<> goTo(QString page) {
        QObject* home = co_await wait("veltora::HomeModel");
        invoke(home, "setCurrentPageLabel", page);
        co_await waitFor("the page " + page.toUtf8(), [&] { return home->property("currentPage").toString() == page; });
        co_await settle();
        say("page " + page.toUtf8());
    }

    QCoro::Task<> closeAll() {
        for (int step = 0; step < 10; ++step) {
            std::vector<QObject*> open;
            for (QObject* object : objects()) {
                if (isNamed(object, "veltora::Navigator") && object->property("canPop").toBool()) {
                    open.push_back(object);
                }
            }
            if (open.empty()) {
                co_return;
            }
            // The window's own navigator holds the sheets and dialogs above every tab.
            const auto root =
                std::ranges::find_if(open, [](QObject* object) { return object->property("isRoot").toBool(); });
            invoke(root != open.end() ? *root : open.back(), "popToRoot");
            co_await settle();
        }
        fail("pages that do not close");
    }

    /// Presses each row that leads to a page, and in that page each of its own.
    QCoro::Task<> openRows(std::set<QObject*> known, int depth) {
        std::vector<QPointer<QObject>> rows;
        for (QObject* object : objects()) {
            // Besides the rows that open a settings page, those of "More" open the pages that the navigation has no
            // room for.
            const bool opensPage =
                isNamed(object, "OpenListItem") || isNamed(object, "OpenRow") ||
                (isNamed(object, "ListItem") && object->property("modelData").toMap().contains("page"));
            if (!known.contains(object) && isShown(object) && opensPage) {
                rows.emplace_back(object);
            }
        }
        const std::vector<QObject*> before = objects();
        known.insert(before.begin(), before.end());
        for (const QPointer<QObject>& row : rows) {
            if (!row) {
                continue;
            }
            // What it opens may take its place.
            const QByteArray name = row->metaObject()->className();
            invoke(row, "clicked");
            co_await settle();
            say("opened by " + name);
            if (depth > 1) {
                co_await openRows(known, depth - 1);
            }
            co_await closeAll();
        }
    }

    QCoro::Task<> openAccountEntries() {
        QObject* mine = co_await wait("veltora::MineModel");
        co_await waitFor("the account", [&] { return mine->property("isSignedIn").toBool(); });
        const auto* entries = mine->property("entries").value<QAbstractItemModel*>();
        const int keyRole = entries->roleNames().key("key");
        const int availableRole = entries->roleNames().key("isAvailable");
        QStringList keys;
        for (int row = 0; row < entries->rowCount(); ++row) {
            if (entries->index(row, 0).data(availableRole).toBool()) {
                keys.push_back(entries->index(row, 0).data(keyRole).toString());
            }
        }
        if (keys.isEmpty()) {
            fail("an account page that leads nowhere");
        }
        for (const QString& key : keys) {
            invoke(co_await wait("veltora::MineModel"), "open", key);
            co_await settle();
            say("opened " + key.toUtf8());
            co_await closeAll();
            co_await goTo("account");
        }
    }

    /// A press while a switch is still running does nothing, so it presses until the switch takes.
    QCoro::Task<> connectTo(bool isConnected) {
        co_await goTo("dashboard");
        QObject* button = co_await wait("veltora::QuickConnectModel");
        co_await waitFor("a node to connect to", [&] { return button->property("canConnect").toBool(); });
        co_await waitFor(isConnected ? "the connection" : "the disconnection", [&] {
            if (button->property("shownConnected").toBool() != isConnected) {
                invoke(button, "toggleQuickConnect");
                return false;
            }
            return isSystemProxyOn() == isConnected && !button->property("showSpinner").toBool() &&
                   (!isConnected || isCoreListening());
        });
        co_await settle();
    }

    QCoro::Task<> runRound() {
        co_await connectTo(true);
        const QStringList pages = (co_await wait("veltora::HomeModel"))->property("pages").toStringList();
        for (const QString& page : pages) {
            co_await goTo(page);
            if (page == "account") {
                co_await openAccountEntries();
            } else if (page == "tools") {
                co_await openRows({}, 2);
            }
        }
        co_await connectTo(false);
        if (qEnvironmentVariableIsSet("VELTORA_SOAK_COUNT_OBJECTS")) {
            say("objects " + QByteArray::number(objects().size()));
        }
    }

    std::function<QQuickWindow*()> m_window;
    quint16 m_port = 0;
    int m_done = 0;
    QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
    std::optional<QCoro::Task<>> m_running;
};

/// The library, and the driver beside it.
class Driven : public QObject {
public:
    explicit Driven(const HostContext& host)
        : m_library(startApplicationLibrary({.channels = host.channels,
                                             .arguments = host.arguments,
                                             .adoptWindow =
                                                 [this, adopt = host.adoptWindow](QWindow& window) {
                                                     m_window = qobject_cast<QQuickWindow*>(&window);
                                                     adopt(window);
                                                 }})),
          m_driver([this] { return m_window.data(); }) {}

private:
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_library;
    Driver m_driver;
};

} // namespace
} // namespace veltora

int main(int argc, char** argv) {
    return veltora::runHost(argc, argv, [](const veltora::HostContext& host) -> std::unique_ptr<QObject> {
        return std::make_unique<veltora::Driven>(host);
    });
}

// What the pages that watch the core cost as their lists grow: a refresh of 10,000 connections against one of 1,000,
// and how long the window stands still while the core sends 10,000 log lines in a second.
#include "dashboard/connections/connections_model.h"
#include "figure.h"
#include "state/actions/core_action.h"
#include "state/logs.h"
#include "support/core/scripted_core.h"
#include "support/kit/kit_test.h"
#include "support/state/test_program.h"
#include "support/waiting.h"
#include "ui_kit/kit_engine.h"
#include "ui_kit/window_user_interface.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

namespace veltora::bench {
namespace {

/// A page of the dashboard in a window, over the program.
class WatchPage : public test::TestProgram {
public:
    // The core is connected before the engine and the window are made, so the page opens over a
    // core that already answers, and connecting stays out of what is measured.
    explicit WatchPage(const QString& page) {
        installation.corePath = m_core.path();
        create();
        test::await(read(coreActionProvider).connectCore());
        m_engine = std::make_unique<KitEngine>(container(), m_windowInterface);
        m_window = test::makeKitWindow(*m_engine, "import Veltora.Dashboard", page, {900, 760}, home.root.path());
        m_window->show();
    }

    test::ScriptedCore& core() { return m_core; }
    QQuickWindow& window() { return *m_window; }

private:
    // The order of these members matters. The engine is built on the window interface and the
    // window on the engine, and destruction runs in reverse: window, engine, interface, then the
    // core they watched.
    test::ScriptedCore m_core;
    WindowUserInterface m_windowInterface{clock};
    std::unique_ptr<KitEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

json::value connectionsReply(int count, qint64 download) {
    json::array connections;
    for (int number = 0; number < count; ++number) {
        // Ids depend on the index alone, so two replies of the same count list the same
        // connections and differ only in their downloaded bytes.
        const QString id = QString::number(number);
        connections.push_back(
            json::object{{"id", toJson(id)},
                         {"upload", 512},
                         {"download", download},
                         {"start", "2025-03-01T14:00:00+00:00"},
                         {"metadata", json::object{{"network", "tcp"},
                                                   {"sourceIP", "127.0.0.1"},
                                                   {"sourcePort", toJson(QString::number(40000 + number % 20000))},
                                                   {"destinationIP", "93.184.215.14"},
                                                   {"destinationPort", "443"},
                                                   {"host", toJson("host" + id + ".example.com")},
                                                   {"process", "Safari"}}},
                         {"chains", json::array{"Tokyo 02", "Veltora"}},
                         {"rule", "Match"},
                         {"rulePayload", ""}});
    }
    // The data is a JSON string that itself holds JSON text, so whoever takes the reply has to
    // parse it a second time.
    return toJson(jsonText(json::object{{"connections", connections}}));
}

// Measures one refresh at a time over a single open page. prepare() sets the reply and notes the
// round and count that refresh() then waits for, so each refresh() needs its own prepare() first.
class ConnectionsRefresh {
public:
    ConnectionsRefresh() : m_page("ConnectionsPage {}") {
        m_model = m_page.window().findChild<ConnectionsModel*>();
        if (!m_model) {
            throw Error("The connections page did not open");
        }
    }

    /// The next reply: every connection has moved more bytes, as between two polls.
    void prepare(int count) {
        // The round grows across both list sizes, so no two replies carry the same download: round
        // 3 gives 3072 bytes to every connection. Without that, rows left from an earlier reply of
        // the same count would pass for the new ones.
        ++m_round;
        m_count = count;
        m_page.core().answer(ActionMethod::getConnections, connectionsReply(count, m_round * 1024));
        test::processPendingEvents();
    }

    /// From asking the core to the updated rows.
    void refresh() {
        // The size is compared first, so last() is reached only on a list of the expected length,
        // and the last row stands for the whole list.
        const auto isShown = [&] {
            const auto& shown = m_model->state().trackerInfos;
            return shown.size() == m_count && shown.last().download == m_round * 1024;
        };
        // Each check first moves the program's clock on by a whole poll period, so the poll falls
        // due without waiting in real time. The comma discards that call and yields isShown().
        if (!test::waitUntil([&] { return m_page.clock.advance(connectionsPollPeriod), isShown(); })) {
            throw Error("The connections were not shown");
        }
    }

private:
    WatchPage m_page;
    // Found in the window's object tree and not owned here; it is used only while m_page lives.
    ConnectionsModel* m_model = nullptr;
    qint64 m_round = 0;
    qsizetype m_count = 0;
};

const Figure connectionsGrowth("connections_10x_growth", atMost(12), [] {
    ConnectionsRefresh page;
    // Ten times the rows at a cost in proportion would give 10, and a quadratic cost about 100, so
    // the bound of 12 leaves a little room above linear.
    return costRatio([&] { page.prepare(10'000); }, [&] { page.refresh(); }, [&] { page.prepare(1'000); },
                     [&] { page.refresh(); });
});

const Figure logBurst("log_burst_longest_stall_ms", aimedUnder(33), [] {
    WatchPage page("LogsPage {}");
    test::processPendingEvents();
    constexpr int lineCount = 10'000;
    constexpr int linesPerMillisecond = lineCount / 1000;

    qint64 longest = 0;
    int written = 0;
    Milliseconds clockTime{0};
    QElapsedTimer sinceBeat;
    QElapsedTimer running;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    // Each beat writes the lines that are due by then and lets the program's clock keep up with the real one.
    beat.callOnTimeout([&] {
        // The beat runs on the same event loop as the window, so whatever holds that loop delays
        // it, and the longest gap between beats is the stall. Restarting here counts this
        // handler's own work in the next gap.
        longest = std::max(longest, sinceBeat.restart());
        // Lines due depend on elapsed time, not on the number of beats: a beat at 250 ms brings
        // the total to 2,500, and one that comes 40 ms later writes 400 at once. From 1,000 ms on
        // the cap holds it at 10,000.
        const int due = std::min<int>(lineCount, static_cast<int>(running.elapsed()) * linesPerMillisecond);
        for (; written < due; ++written) {
            const QString payload = QString("[TCP] 127.0.0.1:%1 --> host%2.example.com:443 match Match using Veltora")
                                        .arg(40000 + written % 20000)
                                        .arg(written);
            page.core().sendEvent(CoreEventType::log, json::object{{"LogLevel", written % 7 == 0 ? "warning" : "info"},
                                                                   {"Payload", toJson(payload)}});
            // The marker follows the last line, and goes out once because written passes each
            // value once.
            if (written == lineCount - 1) {
                page.core().sendEvent(CoreEventType::log,
                                      json::object{{"LogLevel", "info"}, {"Payload", "burst over"}});
            }
        }
        const Milliseconds now(running.elapsed());
        // Advances by the time since the previous beat: beats at 12 and 15 ms move the clock by 3
        // ms.
        page.clock.advance(now - std::exchange(clockTime, now));
    });
    // The timer can fire only once the event loop runs, in the wait below, so both stopwatches are
    // started before the first beat reads them.
    beat.start(1);
    sinceBeat.start();
    running.start();
    const auto isShown = [&] {
        const auto& logs = page.read(logsProvider).items();
        return !logs.isEmpty() && logs.last().payload == "burst over";
    };
    // The last lines fall due at 1,000 ms. Waiting beyond 1,300 ms keeps the beat going, so a
    // stall that follows the burst is counted too.
    if (!test::waitUntil([&] { return written == lineCount && isShown() && running.elapsed() > 1300; })) {
        throw Error("The lines did not arrive");
    }
    return static_cast<double>(longest);
});

} // namespace
} // namespace veltora::bench

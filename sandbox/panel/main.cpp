// Runs the stand-in panel until it is told to quit, after one line of JSON that says how to reach it. On quitting it
// prints one more, with every authorisation that it was sent, for a walk to look for in what the program wrote.
// With --internet its nodes carry traffic to anywhere; without, only to loopback. With --nodes N the subscription holds
// N nodes, as large as some providers send; with --notices N it lists N notices, the demo's first and then more.
#include "platform/quit_signals.h"
#include "sandbox_net/certificate.h"
#include "sandbox_panel/panel.h"

#include <QCoreApplication>
#include <QNetworkProxy>

#include <cstdio>

using namespace veltora;
using namespace veltora::sandbox;

namespace {

json::object describe(Panel& panel) {
    json::object exits;
    for (const QString& name : Nodes::names()) {
        exits[name.toStdString()] = toJson(Nodes::exitAddressOf(name));
    }
    return {{"origin", toJson(panel.origin())},
            {"certificate", toJson(certificatePath())},
            {"siteConfig", toJson(jsonText(panel.siteConfig))},
            {"siteConfigUrl", toJson(panel.siteConfigUrl())},
            {"email", demoEmail},
            {"password", demoPassword},
            {"emailCode", demoEmailCode},
            {"subscriptionUrl", toJson(panel.subscriptionUrl())},
            {"latencyTestUrl", toJson(panel.latencyTestUrl())},
            {"addressUrl", toJson(panel.addressUrl())},
            {"downloadUrl", toJson(panel.downloadUrl())},
            {"exitAddresses", exits}};
}

json::object authorisationsSent(const Panel& panel) {
    QStringList sent;
    for (const ReceivedRequest& request : panel.requests) {
        const QString authorisation = request.headers.value("Authorization").value_or(QString());
        if (!authorisation.isEmpty() && !sent.contains(authorisation)) {
            sent << authorisation;
        }
    }
    json::array list;
    for (const QString& each : sent) {
        list.push_back(toJson(each));
    }
    return {{"authorisations", list}};
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    try {
        const Subscription quitting = watchQuitSignals(&QCoreApplication::quit);
        const SystemClock clock;
        const QStringList arguments = QCoreApplication::arguments();
        Panel panel(clock, arguments.contains("--internet") ? Reach::internet : Reach::loopback);
        if (const qsizetype at = arguments.indexOf("--nodes"); at > 0 && at + 1 < arguments.size()) {
            panel.nodes().setCount(arguments[at + 1].toLongLong());
        }
        if (const qsizetype at = arguments.indexOf("--notices"); at > 0 && at + 1 < arguments.size()) {
            json::array& notices = panel.state.notices;
            const json::array demo = notices;
            for (qint64 id = qint64(demo.size()) + 1; qint64(notices.size()) < arguments[at + 1].toLongLong(); ++id) {
                json::object notice = demo[notices.size() % demo.size()].as_object();
                notice["id"] = id;
                notice["popup"] = 0;
                notice["title"] = "Notice " + std::to_string(id);
                notices.push_back(notice);
            }
        }
        std::puts(jsonBytes(describe(panel)).constData());
        std::fflush(stdout);
        const int status = QCoreApplication::exec();
        std::puts(jsonBytes(authorisationsSent(panel)).constData());
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

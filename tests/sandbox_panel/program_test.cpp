/*
 * Starts the panel as a separate program and reads the one line of JSON in which it announces its
 * addresses, certificate and expected exits. The test then fetches the subscription profile, sends
 * traffic through the nodes listed in it, ends the program and waits until their ports are closed.
 */
#include "base/record_json.h"
#include "support/core/network.h"
#include "support/testing.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace veltora::test {
namespace {

bool isClosed(int port) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return !probe.waitForConnected();
}

TEST(SandboxPanelProgram, ServesNodesThatWorkAndThatEndWithIt) {
    // terminate lets the program react, kill does not, so the nodes must also end without its
    // help.
    for (const auto end : {&QProcess::terminate, &QProcess::kill}) {
        // Declared before the process, so the directory is removed only after the process object
        // is gone.
        const QTemporaryDir temporary;
        ChildProcess program;
        program.setEnvironment(QProcess::systemEnvironment() << "TMPDIR=" + temporary.path());
        program.start(VELTORA_BIN_DIR "/veltoraPanel", QStringList());
        ASSERT_TRUE(waitUntil([&] { return program.canReadLine(); }));
        const json::value line = parseJson(program.readLine());
        const auto text = [&](const char* key) { return fromJson<QString>(line.at(key)); };
        const auto fetch = [&](const char* key) {
            return await(curl({"--noproxy", "*", "--cacert", text("certificate"), text(key)})).output;
        };
        EXPECT_EQ(fetch("siteConfigUrl"), text("siteConfig"));

        QList<int> ports;
        const QString profile = fetch("subscriptionUrl");
        for (const auto& node : QRegularExpression(R"(name: '(.+?)'.* port: (\d+))").globalMatch(profile)) {
            ports << node.captured(2).toInt();
            EXPECT_EQ(toJson(fetchThrough(ports.last(), text("addressUrl"), "socks5h")),
                      line.at("exitAddresses").at(node.captured(1).toStdString()));
        }
        // Stops here on a short list; with no ports at all, the closing check below would pass
        // without testing anything.
        ASSERT_EQ(ports.size(), 8);
        EXPECT_EQ(fetchThrough(ports.first(), text("latencyTestUrl"), "socks5h"), "");

        (program.*end)();
        EXPECT_TRUE(waitUntil([&] { return std::ranges::all_of(ports, isClosed); }));
    }
}

} // namespace
} // namespace veltora::test

// A fixture with the stand-in core running in a home directory of its own.
#pragma once

#include "base/files.h"
#include "core/core_controller.h"
#include "support/core/network.h"
#include "support/core/scripted_core.h"
#include "support/testing.h"

namespace veltora::test {

// Gives each test a home directory, a clock, an origin server and a core process of its own. SetUp
// starts the process, points it at the home and opens the listener; tests then write a profile
// with run or tryToRun and question the core through await. The clock and the home stand before
// the core because its constructor uses them.
struct StandIn : testing::Test {
    TemporaryHome home;
    ManualClock clock;
    CoreController core{clock, standInCorePath, home.paths.socketPath("core")};
    OriginServer origin;
    int port = freePort();

    void SetUp() override {
        // Set just around the start, so that the core process inherits it and nothing started
        // later does.
        qputenv("VELTORA_SANDBOX_PROTECTED_PREFIX", "sealed:");
        ASSERT_EQ(await(core.connection().startCoreProcess()), "");
        qunsetenv("VELTORA_SANDBOX_PROTECTED_PREFIX");
        ASSERT_FALSE(await(core.getIsInit()));
        ASSERT_TRUE(await(core.initClash({.homeDir = home.paths.home})));
        ASSERT_TRUE(await(core.startListener()));
    }

    QString write(const QString& name, const QString& content) const {
        const QString path = home.paths.home + '/' + name;
        writeFileCreating(path, content.toUtf8());
        return path;
    }

    QString tryToRun(const QString& yaml, const SetupParams& params = {}) {
        // The port line goes first, so a profile passed here must not name mixed-port again: a key
        // given twice is refused.
        write("config.yaml", QString("mixed-port: %1\n").arg(port) + yaml);
        return await(core.setupConfig(params));
    }
    // A failed ASSERT leaves this function, not the test that called it.
    void run(const QString& yaml, const SetupParams& params = {}) { ASSERT_EQ(tryToRun(yaml, params), ""); }

    Group group(const QString& name) {
        return findBy(groupsFromProxiesData(await(core.getProxies())), &Group::name, name).value();
    }
    QStringList members(const QString& name) { return mapped(group(name).all, &Proxy::name); }
};

} // namespace veltora::test

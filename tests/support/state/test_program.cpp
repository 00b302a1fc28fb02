/*
 * Assembles the real `AppController` from the services of a test and drives it step by step,
 * waiting out each asynchronous action. `create` only builds the controller, while `start` also
 * starts its core. `addProfile` imports through the program's own actions and returns when the
 * applies that follow are over.
 */
#include "support/state/test_program.h"

#include "state/actions/profiles_action.h"
#include "state/actions/setup_action.h"
#include "state/page_state.h"
#include "state/profiles/profiles.h"
#include "support/core/scripted_core.h"

namespace veltora::test {

TestProgram::TestProgram()
    : installation{.version = "4.0.0",
                   .corePath = standInCorePath,
                   .scriptHostPath = VELTORA_BIN_DIR "/veltoraScript",
                   .toolsDirectory = SandboxTools::directory,
                   .geoDirectory = home.root.filePath("geo")} {
    // A free port keeps test programs that run side by side from clashing.
    config.patchClashConfig.mixedPort = freePort();
    config.appSettingProps.testUrl = origin.url();
}

void TestProgram::create() {
    // Assignment alone would build the new controller while the old one still used the same
    // database and services. Called again, this acts as a restart on what was stored.
    controller.reset();
    controller = std::make_unique<AppController>(
        AppServices{clock, home.paths, installation, database, secureStore, preferences, wifiSsid, user, &fileDialogs},
        config, await(database.profilesDao.profiles().get()));
}

void TestProgram::start() {
    create();
    await(controller->startCore());
}

Profile TestProgram::addProfile(const QString& yaml) {
    const QString name = timeRandomId();
    await(read(profilesActionProvider).importProfileFromFile(name, yaml.toUtf8()));
    waitForApplies();
    // A refusal shows only as a profile that is missing from the list; the reason is in the
    // dialogs that the user was shown.
    if (const auto profile = findBy(read(profilesProvider), &Profile::label, name)) {
        return *profile;
    }
    throw Error("The profile was refused: " + mapped(user.confirmations, &Confirmation::text).join("; "));
}

void TestProgram::waitForApplies() {
    // Silent applies raise no loading flag. A script that one runs takes real time, which the clock must not pass
    // over meanwhile, or the script's limit would cut it off.
    EXPECT_TRUE(waitUntil([this] {
        processPendingEvents();
        return !read(loadingProvider(LoadingTag::proxies)) && !read(setupActionProvider).isApplying();
    }));
}

} // namespace veltora::test

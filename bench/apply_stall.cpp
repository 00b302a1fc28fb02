// How long the window would stand still while a large profile is applied to the stand-in core.
#include "base/files.h"
#include "core/config/yaml_writer.h"
#include "figure.h"
#include "large_profile.h"
#include "state/actions/setup_action.h"
#include "state/proxies/groups.h"
#include "support/state/test_program.h"

#include <QElapsedTimer>
#include <QTimer>

namespace veltora::bench {
namespace {

// The profile is saved, written to disk and made current before the program starts, so only the
// apply itself runs while the beats are counted.
const Figure stall("apply_longest_stall_ms", aimedUnder(33), [] {
    test::TestProgram program;
    test::await(program.database.profilesDao.saveProfile({.id = 1}));
    writeFileCreating(program.home.paths.profileFilePath(1), yamlOf(largeProfile()));
    program.config.currentProfileId = 1;
    program.start();
    // Emptied first, so that the check after the apply cannot pass on groups left over from the
    // start.
    program.container().set(groupsProvider, {});

    qint64 longest = 0;
    QElapsedTimer sinceBeat;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    // A beat runs only when the event loop has control, so the gap between two beats shows how
    // long it was held: beats at 1, 2 and 42 ms give 40.
    beat.callOnTimeout([&] { longest = std::max(longest, sinceBeat.restart()); });
    beat.start(1);
    sinceBeat.start();
    test::await(program.read(setupActionProvider).applyProfile({.force = true, .rethrow = true}));
    if (program.read(groupsProvider).isEmpty()) {
        throw Error("The profile was not applied");
    }
    // The apply may end before another beat comes, so the gap still open counts too.
    return static_cast<double>(std::max(longest, sinceBeat.elapsed()));
});

} // namespace
} // namespace veltora::bench

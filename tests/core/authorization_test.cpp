#include "base/files.h"
#include "core/authorization.h"
#include "support/testing.h"
#include "support/tools/sandbox_tools.h"

namespace veltora::test {
namespace {

TEST(Authorization, PromptsUntilTheCoreIsRootsWhateverItsPath) {
    const QTemporaryDir root;
    const QString core = root.filePath(R"(it's "my" \ $(id) `id` %1; 核心.app/veltoraCore)");
    writeFileCreating(core, "");
    SandboxTools tools;

    tools.refusePrompt();
    EXPECT_EQ(await(authorizeCore(&tools, core)), AuthorizeCode::error);

    tools.setFailing({});
    EXPECT_EQ(await(authorizeCore(&tools, core)), AuthorizeCode::success);
    EXPECT_EQ(tools.state().authorized, QStringList{core});

    tools.takeCommands();
    EXPECT_EQ(await(authorizeCore(&tools, core)), AuthorizeCode::none);
    EXPECT_THAT(tools.takeCommands().filter("osascript"), testing::IsEmpty());
}

} // namespace
} // namespace veltora::test

// The stand-in system tools on a pretended machine of their own, which a test can look at and sabotage.
#pragma once

#include "platform/system_tools.h"
#include "tools_state.h"

#include <QTemporaryDir>

namespace veltora::test {

/// One at a time: the tools find their state through the environment.
class SandboxTools : public SystemTools {
public:
    static constexpr const char* directory = VELTORA_BIN_DIR "/tools";

    SandboxTools() : SystemTools(directory) {
        qputenv(sandbox::toolsStateVariable, m_root.filePath("tools.json").toUtf8());
    }
    ~SandboxTools() override { qunsetenv(sandbox::toolsStateVariable); }

    sandbox::ToolsState state() const { return sandbox::readToolsState(); }
    void edit(const std::function<void(sandbox::ToolsState&)>& change) const { sandbox::editToolsState(change); }

    /// "Wi-Fi" carries the default route.
    sandbox::NetworkService service(const QString& name = "Wi-Fi") const {
        return findBy(state().services, &sandbox::NetworkService::name, name).value();
    }

    /// From now on exactly those commands fail whose line starts like one of these: "networksetup -setwebproxy".
    void setFailing(const QStringList& starts) const {
        edit([&](sandbox::ToolsState& state) { state.failing = starts; });
    }
    void refusePrompt() const { setFailing({"osascript"}); }

    /// The command lines since the last call.
    QStringList takeCommands() const {
        QStringList commands;
        edit([&](sandbox::ToolsState& state) { commands = std::exchange(state.commands, {}); });
        return commands;
    }

private:
    QTemporaryDir m_root;
};

} // namespace veltora::test

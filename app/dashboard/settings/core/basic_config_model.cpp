#include "dashboard/settings/core/basic_config_model.h"

#include "dashboard/settings/core/setting_editors.h"
#include "l10n/messages.h"
#include "state/settings.h"
#include "ui_kit/navigation/navigation.h"

namespace veltora {
namespace {

struct Switch {
    const char* field;
    bool (*read)(Container&);
    void (*write)(Container&, bool);
};

void updateCore(Container& container, const std::function<void(PatchClashConfig&)>& edit) {
    container.update(patchClashConfigProvider, edit);
}

const Switch switches[] = {
    {"ipv6", [](Container& c) { return c.read(patchClashConfigProvider).ipv6; },
     [](Container& c, bool on) { updateCore(c, [on](PatchClashConfig& s) { s.ipv6 = on; }); }},
    {"allowLan", [](Container& c) { return c.read(patchClashConfigProvider).allowLan; },
     [](Container& c, bool on) { updateCore(c, [on](PatchClashConfig& s) { s.allowLan = on; }); }},
    {"unifiedDelay", [](Container& c) { return c.read(patchClashConfigProvider).unifiedDelay; },
     [](Container& c, bool on) { updateCore(c, [on](PatchClashConfig& s) { s.unifiedDelay = on; }); }},
    {"appendSystemDns", [](Container& c) { return c.read(networkSettingProvider).appendSystemDns; },
     [](Container& c, bool on) {
         c.update(networkSettingProvider, [on](NetworkProps& network) { network.appendSystemDns = on; });
     }},
    {"findProcessMode",
     [](Container& c) { return c.read(patchClashConfigProvider).findProcessMode == FindProcessMode::always; },
     [](Container& c, bool on) {
         updateCore(
             c, [on](PatchClashConfig& s) { s.findProcessMode = on ? FindProcessMode::always : FindProcessMode::off; });
     }},
    {"tcpConcurrent", [](Container& c) { return c.read(patchClashConfigProvider).tcpConcurrent; },
     [](Container& c, bool on) { updateCore(c, [on](PatchClashConfig& s) { s.tcpConcurrent = on; }); }},
    {"geodataLoader",
     [](Container& c) { return c.read(patchClashConfigProvider).geodataLoader == GeodataLoader::memconservative; },
     [](Container& c, bool on) {
         updateCore(c, [on](PatchClashConfig& s) {
             s.geodataLoader = on ? GeodataLoader::memconservative : GeodataLoader::standard;
         });
     }},
    {"externalController",
     [](Container& c) { return c.read(patchClashConfigProvider).externalController == ExternalControllerStatus::open; },
     [](Container& c, bool on) {
         updateCore(c, [on](PatchClashConfig& s) {
             s.externalController = on ? ExternalControllerStatus::open : ExternalControllerStatus::close;
         });
     }},
};

QString keepAliveError(const QString& text) {
    return text.isEmpty()       ? messages::emptyTip(messages::interval())
           : !wholeNumber(text) ? messages::numberTip(messages::interval())
                                : QString();
}

QString testUrlError(const QString& text) {
    return text.isEmpty()          ? messages::emptyTip(messages::testUrl())
           : !isHttpOrFtpUrl(text) ? messages::urlTip(messages::testUrl())
                                   : QString();
}

} // namespace

void BasicConfigModel::start() {
    watch(patchClashConfigProvider);
    watch(appSettingProvider);
    watch(networkSettingProvider);
}

QString BasicConfigModel::keepAliveInterval() const {
    return messages::secondsCount(container().read(patchClashConfigProvider).keepAliveInterval);
}

QString BasicConfigModel::testUrl() const {
    return container().read(appSettingProvider).testUrl;
}

QString BasicConfigModel::mixedPort() const {
    return QString::number(container().read(patchClashConfigProvider).mixedPort);
}

QVariantMap BasicConfigModel::values() const {
    QVariantMap values;
    for (const Switch& row : switches) {
        values[row.field] = row.read(container());
    }
    return values;
}

void BasicConfigModel::setSwitch(const QString& field, bool isOn) {
    for (const Switch& row : switches) {
        if (field == row.field) {
            row.write(container(), isOn);
        }
    }
}

void BasicConfigModel::openPorts() {
    spawn(showAppDialog(this, {"Dashboard/settings/application/PortsSettingsDialog.qml"}));
}

Task<> BasicConfigModel::askKeepAliveInterval() {
    const auto text = co_await showTextInputDialog(
        this, {.title = messages::keepAliveIntervalDesc(),
               .text = QString::number(container().read(patchClashConfigProvider).keepAliveInterval),
               .label = messages::seconds(),
               .validator = keepAliveError,
               .maximumLength = 10,
               .resetValue = "30"});
    if (const auto seconds = text ? wholeNumber(*text) : std::nullopt) {
        updateCore(container(), [&](PatchClashConfig& settings) { settings.keepAliveInterval = *seconds; });
    }
}

Task<> BasicConfigModel::askTestUrl() {
    const auto text = co_await showTextInputDialog(this, {.title = messages::testUrl(),
                                                          .text = container().read(appSettingProvider).testUrl,
                                                          .validator = testUrlError,
                                                          .maximumLength = 2048,
                                                          .isAddress = true,
                                                          .resetValue = defaultTestUrl});
    if (text) {
        container().update(appSettingProvider, [&](AppSettingProps& settings) { settings.testUrl = *text; });
    }
}

Task<> BasicConfigModel::askHosts() {
    if (const auto hosts = co_await editTextMap(this, "Hosts", container().read(patchClashConfigProvider).hosts)) {
        updateCore(container(), [&](PatchClashConfig& settings) { settings.hosts = *hosts; });
    }
}

} // namespace veltora

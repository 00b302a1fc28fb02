// The records that requests to the core carry, and those that only its replies and events do.
#pragma once

#include "storage/records/profile.h"
#include "storage/records/traffic.h"
#include "storage/settings/network_props.h"
#include "storage/settings/patch_clash_config.h"

namespace veltora {

struct InitParams {
    QString homeDir;
    /// The major version of the operating system.
    int version = 0;
    bool operator==(const InitParams&) const = default;
};
BOOST_DESCRIBE_STRUCT(InitParams, (), (homeDir, version))

inline void describeForm(RecordForm<InitParams>& form) {
    form.useKebabCase();
}

struct SetupParams {
    SelectedMap selectedMap;
    QString testUrl;
    bool dnsHijackProtection = false;
    /// The exit proxy, when it is in use; with the group that it hangs off and the node chosen there.
    std::optional<ChainProxyProps> chainProxy;
    std::optional<QString> chainProxyGroupName;
    std::optional<QString> chainProxyNodeName;
    bool operator==(const SetupParams&) const = default;
};
BOOST_DESCRIBE_STRUCT(SetupParams, (),
                      (selectedMap, testUrl, dnsHijackProtection, chainProxy, chainProxyGroupName, chainProxyNodeName))

inline void describeForm(RecordForm<SetupParams>& form) {
    form.useKebabCase();
}

/// The settings that a running core takes without a new configuration.
struct UpdateParams {
    Tun tun;
    int mixedPort = 0;
    bool allowLan = false;
    FindProcessMode findProcessMode = FindProcessMode::off;
    Mode mode = Mode::rule;
    LogLevel logLevel = LogLevel::error;
    bool ipv6 = false;
    bool tcpConcurrent = false;
    ExternalControllerStatus externalController = ExternalControllerStatus::close;
    bool unifiedDelay = false;
    bool geoAutoUpdate = false;
    int geoUpdateInterval = 0;
    bool operator==(const UpdateParams&) const = default;
};
BOOST_DESCRIBE_STRUCT(UpdateParams, (),
                      (tun, mixedPort, allowLan, findProcessMode, mode, logLevel, ipv6, tcpConcurrent,
                       externalController, unifiedDelay, geoAutoUpdate, geoUpdateInterval))

inline void describeForm(RecordForm<UpdateParams>& form) {
    form.useKebabCase();
}

struct TrafficSnapshot {
    /// Bytes per second.
    Traffic current;
    Traffic total;
    bool operator==(const TrafficSnapshot&) const = default;
};
BOOST_DESCRIBE_STRUCT(TrafficSnapshot, (), (current, total))

/// The progress of the core's download of one geo data file.
struct GeoUpdate {
    GeoResource type = GeoResource::MMDB;
    bool updating = false;
    bool skipped = false;
    std::optional<QString> error;
    bool operator==(const GeoUpdate&) const = default;
};
BOOST_DESCRIBE_STRUCT(GeoUpdate, (), (type, updating, skipped, error))
void describeForm(RecordForm<GeoUpdate>& form);

} // namespace veltora

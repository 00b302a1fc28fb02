// The requests, replies and events of the core channel. docs/core-protocol.md says what they carry.
#pragma once

#include "base/record.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(ActionMethod, message, initClash, getIsInit, forceGc, shutdown, validateConfig,
                        validateProtectedConfig, updateConfig, getConfig, getProxies, changeProxy, getTraffic,
                        getTotalTraffic, getTrafficSnapshot, resetTraffic, asyncTestDelay, getConnections,
                        closeConnections, resetConnections, closeConnection, getExternalProviders, getExternalProvider,
                        updateGeoData, updateExternalProvider, sideLoadExternalProvider, startLog, stopLog,
                        startListener, stopListener, getCountryCode, getMemory, crash, setupConfig,
                        setupProtectedConfig, coreCapability, deleteFile, setState, startTun, stopTun, getRunTime,
                        updateDns, getAndroidVpnOptions, getCurrentProfileName)

BOOST_DEFINE_ENUM_CLASS(CoreEventType, log, delay, request, loaded, crash, geoUpdate)

/// Travels as its number.
enum class ResultType { success = 0, error = -1 };

struct Action {
    ActionMethod method = ActionMethod::message;
    json::value data;
    QString id;
    bool operator==(const Action&) const = default;
};
BOOST_DESCRIBE_STRUCT(Action, (), (method, data, id))

/// A reply; with the method `message`, the envelope of an event.
struct ActionResult {
    ActionMethod method = ActionMethod::message;
    json::value data;
    QString id;
    ResultType code = ResultType::success;
};

/// Moves the data, which can be megabytes, out of `message`.
ActionResult readActionResult(json::value message);

struct CoreEvent {
    CoreEventType type = CoreEventType::log;
    json::value data;
    bool operator==(const CoreEvent&) const = default;
};
BOOST_DESCRIBE_STRUCT(CoreEvent, (), (type, data))

inline void describeForm(RecordForm<CoreEvent>& form) {
    form.require(&CoreEvent::type);
}

} // namespace veltora

// The program's one way to the core: its process, its events, and a typed operation for each request.
//
// When the core does not answer, or answers with an error:
// - an operation that yields an error text (empty on success) yields `coreUnavailable`, or the core's own text;
// - any other yields its empty value (false, none, an empty list), except `getConfig`, which fails.
// An answer that cannot be read as its record fails with an `Error`.
#pragma once

#include "core/core_connection.h"
#include "core/core_event_hub.h"
#include "storage/records/external_provider.h"

namespace veltora {

class CoreController : public QObject {
public:
    /// The core's socket lies at `socketPath`.
    CoreController(Clock& clock, QString executablePath, QString socketPath);

    CoreConnection& connection() { return m_connection; }
    CoreEventHub& events() { return m_events; }
    bool isCoreConnected() const { return m_connection.isConnected(); }

    Task<bool> getIsInit();
    Task<bool> initClash(const InitParams& params);
    Task<bool> startListener();
    Task<bool> stopListener();
    Task<bool> forceGc();
    Task<bool> crash();
    /// Bytes as a decimal text.
    Task<QString> fetchCoreMemory();

    // These yield an error text.
    Task<QString> validateConfig(const QString& path);
    Task<QString> validateProtectedConfig(const QString& path);
    /// Runs "config.yaml" of the home directory.
    Task<QString> setupConfig(const SetupParams& params);
    /// Runs a profile that only the core can read; so it is the core that lays `settings` and the chain proxy over it.
    Task<QString> setupProtectedConfig(const QString& path, const SetupParams& params,
                                       const PatchClashConfig& settings);
    Task<QString> updateConfig(const UpdateParams& params);
    Task<QString> changeProxy(const ChangeProxyParams& params);
    Task<QString> updateExternalProvider(const QString& name);
    Task<QString> sideLoadProviderFile(const QString& name, const QString& content);
    /// Also takes a directory.
    Task<QString> deleteCoreFile(const QString& path);
    /// Fetches the geo data file from its URL into the home directory; its progress arrives as geo update events.
    Task<QString> updateGeoData(GeoResource resource);

    /// The parsed content of a profile file; never null. It can be megabytes: copy or walk it in the background.
    Task<std::shared_ptr<const json::object>> getConfig(QString path);

    Task<ProxiesData> getProxies();
    /// The value is -1 for a node that fails, and when the core does not answer.
    Task<Delay> testProxyDelay(QString testUrl, QString proxyName);
    Task<QList<ExternalProvider>> getExternalProviders();
    Task<std::optional<ExternalProvider>> getExternalProvider(const QString& name);

    Task<TrafficSnapshot> getTrafficSnapshot();
    Task<bool> resetTraffic();
    Task<std::optional<QList<TrackerInfo>>> fetchConnections();
    Task<bool> closeConnectionById(const QString& id);
    Task<bool> closeAllConnections();
    Task<bool> resetConnections();

private:
    /// Null also for an error, which is logged.
    Task<Reply> ask(ActionMethod method, json::value data = {}, Milliseconds limit = defaultReplyLimit);
    Task<bool> askFlag(ActionMethod method, json::value data = {}, Milliseconds limit = defaultReplyLimit);
    Task<QString> askErrorText(ActionMethod method, json::value data);

    /// What `read` makes of the reply's data, on a worker thread; `T`'s empty value when there is none.
    template <class T>
    Task<T> askRecords(ActionMethod method, json::value data, T (*read)(const json::value&));

    CoreEventHub m_events;
    CoreConnection m_connection;
    TurnQueue m_readingTurns;
};

} // namespace veltora

/*
 * Each typed operation becomes one request on the connection's channel, and its reply becomes a
 * flag, an error text or a record. `ask` logs and drops error replies, and both `askFlag` and
 * `askRecords` build on it. `askErrorText` and `getConfig` call the channel themselves, because
 * they must pass the core's own words on. Records that go through `askRecords` are read on a
 * worker thread, one at a time, with `m_readingTurns` keeping their order.
 */
#include "core/core_controller.h"

#include "base/record_json.h"
#include "core/config/closed_keys.h"
#include "core/geo_files.h"

namespace veltora {
namespace {

constexpr Milliseconds listenerReplyLimit = 5s;
constexpr Milliseconds delayProbeLimit = 5s;
// One second more than the probe gets, so that the core can still report a probe that used up its
// whole limit.
constexpr Milliseconds delayReplyLimit = 6s;

/// Parameters travel as JSON text inside the request's JSON, and so do most records in replies.
json::value asJsonText(const auto& params) {
    // The inner call builds the JSON value, `jsonText` writes it out, and the outer call wraps
    // that text as a JSON string: {"a":1} travels as "{\"a\":1}".
    return toJson(jsonText(toJson(params)));
}

template <class T>
T fromJsonText(const json::value& data) {
    // The reverse of `asJsonText`: takes the string out, parses it, then reads the record.
    return fromJson<T>(parseJson(fromJson<QString>(data)));
}

bool isEmptyAnswer(const Reply& reply) {
    // No reply, a JSON null and an empty string all count as no answer. An empty array or `false`
    // does not.
    return !reply || reply->data.is_null() || reply->data == "";
}

/// Never empty, since that would read as success.
QString failureText(const ActionResult& reply) {
    // Data that is not text reads as an empty string here, and so ends in the fallback built from
    // the method's name.
    const auto text = fromJsonOr<QString>(reply.data);
    return text.isEmpty() ? nameOf(reply.method) + " failed" : text;
}

// A null "connections" becomes an empty list, not none. The optional return type leaves none to
// `askRecords`, for when the core gave no answer.
std::optional<QList<TrackerInfo>> readConnections(const json::value& data) {
    const auto snapshot = fromJsonText<json::object>(data);
    return fromJson<std::optional<QList<TrackerInfo>>>(member(snapshot, "connections")).value_or(QList<TrackerInfo>());
}

} // namespace

// `m_events` is declared before `m_connection`, so it is built first and destroyed last. The
// connection holds a pointer to it and may dispatch for as long as it lives.
CoreController::CoreController(Clock& clock, QString executablePath, QString socketPath)
    : m_events(clock), m_connection(clock, std::move(executablePath), std::move(socketPath),
                                    std::bind_front(&CoreEventHub::dispatch, &m_events)) {}

// After this a caller cannot tell a refusal from silence; the difference is only in the log.
Task<Reply> CoreController::ask(ActionMethod method, json::value data, Milliseconds limit) {
    Reply reply = co_await m_connection.channel().invoke(method, std::move(data), limit);
    if (reply && reply->code == ResultType::error) {
        writeLog("Core refused " + nameOf(method) + ": " + failureText(*reply), LogLevel::warning);
        co_return nullptr;
    }
    co_return reply;
}

Task<bool> CoreController::askFlag(ActionMethod method, json::value data, Milliseconds limit) {
    const Reply reply = co_await ask(method, std::move(data), limit);
    // Only a JSON `true` counts. A missing reply, an error, or any other data gives false.
    co_return reply && reply->data == true;
}

Task<QString> CoreController::askErrorText(ActionMethod method, json::value data) {
    const Reply reply = co_await m_connection.channel().invoke(method, std::move(data));
    if (!reply) {
        co_return coreUnavailable;
    }
    // Success alone is not enough: a success reply that carries the text "bad port" still yields
    // "bad port" as the error. Only a success without data gives the empty string.
    co_return reply->code == ResultType::success&& isEmptyAnswer(reply) ? QString() : failureText(*reply);
}

template <class T>
Task<T> CoreController::askRecords(ActionMethod method, json::value data, T (*read)(const json::value&)) {
    // The turn is taken after the reply has come, so requests can overlap and only the reading is
    // queued.
    const Reply reply = co_await ask(method, std::move(data));
    // Or a large answer would overwrite the smaller one that came after it.
    const auto turn = co_await m_readingTurns.wait();
    if (isEmptyAnswer(reply)) {
        co_return T();
    }
    // The lambda holds `reply`, which keeps the data alive on the worker. `turn` lives in this
    // coroutine until the read is done, so the next reader waits for it.
    co_return co_await inBackground([reply, read] { return read(reply->data); });
}

Task<bool> CoreController::getIsInit() {
    return askFlag(ActionMethod::getIsInit);
}

Task<bool> CoreController::initClash(const InitParams& params) {
    return askFlag(ActionMethod::initClash, asJsonText(params));
}

Task<bool> CoreController::startListener() {
    return askFlag(ActionMethod::startListener, {}, listenerReplyLimit);
}

Task<bool> CoreController::stopListener() {
    return askFlag(ActionMethod::stopListener, {}, listenerReplyLimit);
}

// Type and name both come from the one `resource`, so they cannot disagree.
Task<QString> CoreController::updateGeoData(GeoResource resource) {
    return askErrorText(ActionMethod::updateGeoData,
                        asJsonText(json::object{{"geo-type", toJson(wireForm(resource))},
                                                {"geo-name", toJson(geoFileName(resource))}}));
}

Task<bool> CoreController::forceGc() {
    return askFlag(ActionMethod::forceGc);
}

Task<bool> CoreController::crash() {
    return askFlag(ActionMethod::crash);
}

Task<QString> CoreController::fetchCoreMemory() {
    return askRecords(ActionMethod::getMemory, {}, fromJson<QString>);
}

// The path goes as a plain JSON string; only records are wrapped by `asJsonText`.
Task<QString> CoreController::validateConfig(const QString& path) {
    return askErrorText(ActionMethod::validateConfig, toJson(path));
}

Task<QString> CoreController::validateProtectedConfig(const QString& path) {
    return askErrorText(ActionMethod::validateProtectedConfig, toJson(path));
}

Task<QString> CoreController::setupConfig(const SetupParams& params) {
    return askErrorText(ActionMethod::setupConfig, asJsonText(params));
}

Task<QString> CoreController::setupProtectedConfig(const QString& path, const SetupParams& params,
                                                   const PatchClashConfig& settings) {
    json::object setup = writeRecord(params);
    // The password is added to this request's copy of the record only when a chain proxy is set,
    // since otherwise there is no object to add it to.
    if (params.chainProxy) {
        // The record's own form leaves the password out.
        setup["chain-proxy"].as_object()["password"] = toJson(params.chainProxy->password);
    }
    // The core lays the settings over a payload that only it can read.
    const json::object data{
        {"path", toJson(path)}, {"params", std::move(setup)}, {"settings", protectedOverlay(settings)}};
    return askErrorText(ActionMethod::setupProtectedConfig, asJsonText(data));
}

Task<QString> CoreController::updateConfig(const UpdateParams& params) {
    return askErrorText(ActionMethod::updateConfig, asJsonText(params));
}

Task<QString> CoreController::changeProxy(const ChangeProxyParams& params) {
    return askErrorText(ActionMethod::changeProxy, asJsonText(params));
}

Task<QString> CoreController::updateExternalProvider(const QString& name) {
    return askErrorText(ActionMethod::updateExternalProvider, toJson(name));
}

Task<QString> CoreController::sideLoadProviderFile(const QString& name, const QString& content) {
    const json::object data{{"providerName", toJson(name)}, {"data", toJson(content)}};
    return askErrorText(ActionMethod::sideLoadExternalProvider, asJsonText(data));
}

Task<QString> CoreController::deleteCoreFile(const QString& path) {
    return askErrorText(ActionMethod::deleteFile, toJson(path));
}

Task<std::shared_ptr<const json::object>> CoreController::getConfig(QString path) {
    const Reply reply = co_await m_connection.channel().invoke(ActionMethod::getConfig, toJson(path));
    // Throwing here, and for data that is not an object, is what keeps the result from ever being
    // null.
    if (!reply) {
        throw Error(coreUnavailable);
    }
    if (reply->code == ResultType::error || !reply->data.is_object()) {
        throw Error(failureText(*reply));
    }
    // Shares ownership of the whole reply while pointing at the object inside it. Nothing is
    // copied, but the reply stays in memory as long as anyone holds the result.
    co_return std::shared_ptr<const json::object>(reply, &reply->data.get_object());
}

Task<ProxiesData> CoreController::getProxies() {
    // The proxies arrive as JSON itself, not as JSON text, hence `fromJson` and not
    // `fromJsonText`.
    return askRecords(ActionMethod::getProxies, {}, fromJson<ProxiesData>);
}

// Both texts are taken by value because they are used again after the wait for the reply.
Task<Delay> CoreController::testProxyDelay(QString testUrl, QString proxyName) {
    const json::object data{
        {"proxy-name", toJson(proxyName)}, {"timeout", delayProbeLimit.count()}, {"test-url", toJson(testUrl)}};
    const Reply reply = co_await ask(ActionMethod::asyncTestDelay, asJsonText(data), delayReplyLimit);
    // Without a usable reply the result still names the node and the URL asked for, so it can be
    // matched to its request.
    co_return reply ? fromJsonText<Delay>(reply->data) : Delay{.name = proxyName, .url = testUrl, .value = -1};
}

Task<QList<ExternalProvider>> CoreController::getExternalProviders() {
    return askRecords(ActionMethod::getExternalProviders, {}, fromJsonText<QList<ExternalProvider>>);
}

Task<std::optional<ExternalProvider>> CoreController::getExternalProvider(const QString& name) {
    return askRecords(ActionMethod::getExternalProvider, toJson(name), fromJsonText<std::optional<ExternalProvider>>);
}

Task<TrafficSnapshot> CoreController::getTrafficSnapshot() {
    return askRecords(ActionMethod::getTrafficSnapshot, {}, fromJsonText<TrafficSnapshot>);
}

Task<bool> CoreController::resetTraffic() {
    return askFlag(ActionMethod::resetTraffic);
}

Task<std::optional<QList<TrackerInfo>>> CoreController::fetchConnections() {
    return askRecords(ActionMethod::getConnections, {}, readConnections);
}

Task<bool> CoreController::closeConnectionById(const QString& id) {
    return askFlag(ActionMethod::closeConnection, toJson(id));
}

Task<bool> CoreController::closeAllConnections() {
    return askFlag(ActionMethod::closeConnections);
}

Task<bool> CoreController::resetConnections() {
    return askFlag(ActionMethod::resetConnections);
}

} // namespace veltora

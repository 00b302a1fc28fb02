/*
 * Runs one request per service side by side, all sharing a `race` token and a `winner` slot. The
 * first complete answer fills the slot and cancels the token, which calls off the rest. The caller
 * gets the slot's content once every request has ended.
 */
#include "core/lookups/public_ip.h"

#include "base/async.h"
#include "base/record_json.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace veltora {
namespace {

constexpr Milliseconds serviceLimit = 10s;
constexpr qsizetype maxAnswerSize = 64 * 1024;

/// Every service has its own spelling, and some nest their fields.
std::optional<QString> findText(const json::value& answer, std::initializer_list<const char*> keys,
                                bool (*isValid)(const QString&)) {
    // The top level is searched before the nested objects, and an invalid text does not end the
    // search: {"country":"Germany","location":{"country_code":"DE"}} gives "DE".
    for (const json::value* fields : {&answer, &member(answer, "data"), &member(answer, "location")}) {
        for (const char* key : keys) {
            if (const QString text = fromJsonOr<QString>(member(*fields, key)).trimmed(); isValid(text)) {
                return text;
            }
        }
    }
    return std::nullopt;
}

bool isAddress(const QString& text) {
    return !QHostAddress(text).isNull();
}

bool isCountryCode(const QString& text) {
    // The anchors demand the whole text, so "DE" passes and "DEU" does not.
    static const QRegularExpression twoLetters(R"(\A[A-Za-z]{2}\z)");
    return text.contains(twoLetters);
}

std::optional<IpInfo> readIpInfo(const json::value& answer) {
    const auto ip = findText(answer, {"ip", "query", "ipAddress", "ip_address", "ip_addr"}, isAddress);
    const auto country =
        findText(answer, {"country_code", "countryCode", "country_iso", "cc", "country"}, isCountryCode);
    // An address without a country is no result, so the race goes on.
    return ip && country ? std::optional(IpInfo{.ip = *ip, .countryCode = *country}) : std::nullopt;
}

/// The first with a result leaves it in `winner` and calls the race off.
Task<> askService(HttpClient* client, QUrl url, CancelToken race, std::shared_ptr<std::optional<IpInfo>> winner) {
    const HttpOptions options{.connectTimeout = serviceLimit,
                              .sendTimeout = serviceLimit,
                              .receiveTimeout = serviceLimit,
                              .maxBodySize = maxAnswerSize};
    try {
        const HttpResponse response = co_await client->send({.url = url, .options = options, .cancelToken = race});
        // The check of `race` keeps a late answer from replacing the winner, and drops an answer
        // that comes after the caller has cancelled.
        if (const auto info = readIpInfo(parseJson(response.body)); info && !race.reason()) {
            *winner = info;
            // Called only after `winner` is set; nothing is awaited between the check and this
            // call.
            race.cancel();
        }
    } catch (const Error&) {
        co_return; // Some service always fails, which is why there are several.
    }
}

} // namespace

Task<std::optional<IpInfo>> lookUpPublicIp(HttpClient* client, QStringList services, CancelToken token) {
    if (token.reason()) {
        co_return std::nullopt;
    }
    const CancelToken race;
    // Works one way: the caller's cancel ends the race, but a won race leaves the caller's token
    // alone. The subscription must last until the requests are done.
    const Subscription forwarding = token.onCancel([race] { race.cancel(); });
    const auto winner = std::make_shared<std::optional<IpInfo>>();
    std::vector<Task<>> requests;
    for (const QString& service : services) {
        requests.push_back(askService(client, service.trimmed(), race, winner));
    }
    // Also waits for the requests that were called off, so none is still running when this
    // returns.
    co_await whenAll(std::move(requests));
    co_return *winner;
}

} // namespace veltora

#include "panel/site/remote_config_sources.h"

#include "base/async.h"
#include "base/text.h"
#include "core/lookups/dns_over_https.h"
#include "storage/preferences_store.h"

namespace veltora {
namespace {

constexpr const char* cacheKey = "xboard_remote_config_v1";

} // namespace

RemoteConfigSources::RemoteConfigSources(Clock& clock, PreferencesStore& preferences, QStringList dohResolvers,
                                         PanelSiteConfig base)
    : m_client(clock, {.connectTimeout = 6s,
                       .sendTimeout = 6s,
                       .receiveTimeout = 6s,
                       .maxRedirects = 3,
                       .maxBodySize = remoteConfigLimit,
                       .requiredStatus = 200}),
      m_preferences(preferences), m_dohResolvers(std::move(dohResolvers)), m_base(std::move(base)) {}

Task<PanelSiteConfig> RemoteConfigSources::readCachedRemoteConfig() {
    const auto text = co_await m_preferences.read<QString>(cacheKey);
    const auto document = parseRemoteConfigText(text.value_or(QString()));
    co_return document ? parseRemoteConfig(*document, m_base) : m_base;
}

Task<PanelSiteConfig> RemoteConfigSources::raceRemoteConfigSources() {
    const Completer<Answer> winner;
    std::vector<Task<>> entrants;
    if (!m_base.txtDnsName.isEmpty()) {
        entrants.push_back(enter(fetchRemoteConfigDns(), winner));
    }
    if (!m_base.configUrl.isEmpty()) {
        entrants.push_back(enter(fetchRemoteConfigHttps(), winner));
    }
    completeFrom(whenAll(std::move(entrants)), Completer<>(), [winner] { winner.complete(std::nullopt); });

    const Answer answer = co_await winner.task();
    if (!answer) {
        co_return co_await readCachedRemoteConfig();
    }
    co_await m_preferences.write(cacheKey, jsonText(answer->raw));
    co_return answer->config;
}

Task<QString> RemoteConfigSources::fetchRemoteConfigHttps() {
    const HttpResponse response = co_await m_client.get(m_base.configUrl);
    if (response.url.scheme() != "https") {
        throw Error("Remote config redirected outside HTTPS");
    }
    const auto text = decodeUtf8(response.body);
    if (!text) {
        throw Error("Remote config response is invalid");
    }
    co_return *text;
}

Task<QString> RemoteConfigSources::fetchRemoteConfigDns() {
    co_return decodeTxtPayload(co_await resolveTxtOverHttps(&m_client, m_base.txtDnsName, m_dohResolvers),
                               remoteConfigLimit);
}

Task<> RemoteConfigSources::enter(Task<QString> source, Completer<Answer> winner) {
    try {
        if (Answer answer = parseRemoteConfigCandidate(co_await source, m_base)) {
            winner.complete(std::move(answer));
        }
    } catch (const std::exception&) {
        co_return;
    }
}

} // namespace veltora

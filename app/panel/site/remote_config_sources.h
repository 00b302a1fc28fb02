// Where the site configuration comes from: a document over HTTPS, DNS TXT records, and the cache of the last good one.
#pragma once

#include "base/completer.h"
#include "base/http/http_client.h"
#include "panel/site/site_config.h"

namespace veltora {

class PreferencesStore;

class RemoteConfigSources : public QObject {
public:
    /// Every document is read over `base`, which also names the sources.
    RemoteConfigSources(Clock& clock, PreferencesStore& preferences, QStringList dohResolvers, PanelSiteConfig base);

    /// The base when nothing readable is cached.
    Task<PanelSiteConfig> readCachedRemoteConfig();

    /// The first usable answer, which is cached; the cached configuration when there is none.
    Task<PanelSiteConfig> raceRemoteConfigSources();

private:
    using Answer = std::optional<RemoteConfigCandidate>;

    Task<QString> fetchRemoteConfigHttps();
    Task<QString> fetchRemoteConfigDns();
    /// A source that fails has no answer.
    Task<> enter(Task<QString> source, Completer<Answer> winner);

    HttpClient m_client;
    PreferencesStore& m_preferences;
    QStringList m_dohResolvers;
    PanelSiteConfig m_base;
};

} // namespace veltora

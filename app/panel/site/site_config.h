// Where the provider's panel is and what it offers, and how the document that says so is read.
#pragma once

#include "base/json.h"

#include <QStringList>

#include <optional>

namespace veltora {

struct PanelSiteConfig {
    /// The first of `hosts`.
    QString apiBaseUrl;
    QString siteName = "Veltora";
    QString currency = "¥";
    /// The language of knowledge-base requests.
    QString locale = "zh-CN";
    /// The two sources of the remote document, which cannot move them.
    QString configUrl;
    QString txtDnsName;
    QString panelWebUrl;
    QString customerServiceUrl;
    QString inviteLink;
    /// For subscription downloads.
    QString userAgent;
    bool notice = true;
    /// Gift cards.
    bool exchange = false;
    bool trafficDetails = true;
    bool onlineTicket = true;
    QStringList hosts;
};

/// What the program was built with.
PanelSiteConfig builtInSiteConfig();

bool isSiteConfigUsable(const PanelSiteConfig& config);

/// The most bytes that a document may have.
inline constexpr qsizetype remoteConfigLimit = 512 * 1024;

/// The object inside up to four wrappings: a "data" member, a JSON string or Base64.
std::optional<json::object> parseRemoteConfigText(const QString& text, int depth = 0);

/// `base` with what the document says. A value that is unfit is passed over, never cut or cleaned.
PanelSiteConfig parseRemoteConfig(const json::object& document, const PanelSiteConfig& base);

struct RemoteConfigCandidate {
    PanelSiteConfig config;
    /// What `config` was read from, for the cache.
    json::object raw;
};

/// None unless the text gives a usable configuration.
std::optional<RemoteConfigCandidate> parseRemoteConfigCandidate(const QString& text, const PanelSiteConfig& base);

/// Without trailing slashes; empty unless it is an https address.
QString normalizeHttpsUrl(const QString& text);

/// In lower case without the final dot; empty unless it is a host name.
QString normalizeDnsName(const QString& text);

} // namespace veltora

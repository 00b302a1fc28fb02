// The user's general core settings, which are laid over every profile. Their JSON keys are the core's own.
#pragma once

#include "base/log.h"
#include "storage/settings/dns.h"

namespace veltora {

BOOST_DEFINE_ENUM_CLASS(Mode, rule, global, direct)
BOOST_DEFINE_ENUM_CLASS(FindProcessMode, always, off)
BOOST_DEFINE_ENUM_CLASS(TunStack, gvisor, system, mixed)
BOOST_DEFINE_ENUM_CLASS(GeodataLoader, standard, memconservative)

BOOST_DEFINE_ENUM_CLASS(ExternalControllerStatus, close, open)
/// The address that the controller listens on; empty when it is closed.
QString wireForm(ExternalControllerStatus status);

// The order is tied to the table in wireForm, and parseGeoResource tries the values one by one
// through it. A new resource needs a string there and, to have a URL from the start, an entry in
// defaultGeoUrls.
BOOST_DEFINE_ENUM_CLASS(GeoResource, MMDB, ASN, GEOIP, GEOSITE)
QString wireForm(GeoResource resource);
/// Takes the wire form, with or without its hyphen.
GeoResource parseGeoResource(const QString& key);

using GeoUrls = OrderedMap<GeoResource, QString>;
GeoUrls defaultGeoUrls();

struct Tun {
    bool enable = false;
    QString device = "veltora";
    bool autoRoute = true;
    TunStack stack = TunStack::mixed;
    // Port 53 is the standard DNS port, here on any address.
    QStringList dnsHijack{"any:53"};
    QStringList routeAddress;
    bool operator==(const Tun&) const = default;
};
BOOST_DESCRIBE_STRUCT(Tun, (), (enable, device, autoRoute, stack, dnsHijack, routeAddress))
void describeForm(RecordForm<Tun>& form);

struct PatchClashConfig {
    // The one port that starts out non-zero; the four below start at 0.
    int mixedPort = 7892;
    int socksPort = 0;
    int port = 0;
    int redirPort = 0;
    int tproxyPort = 0;
    Mode mode = Mode::rule;
    bool allowLan = false;
    LogLevel logLevel = LogLevel::error;
    bool ipv6 = true;
    FindProcessMode findProcessMode = FindProcessMode::off;
    /// Seconds.
    int keepAliveInterval = 30;
    bool unifiedDelay = true;
    bool tcpConcurrent = true;
    // This section and the DNS one are each read as a whole or replaced by their defaults, as
    // describeForm in the source file sets out.
    Tun tun;
    Dns dns;
    // Evaluated for each object built without a value of its own. readGeoUrls calls the same
    // function for null, so a fresh configuration and a stored null agree.
    GeoUrls geoXUrl = defaultGeoUrls();
    GeodataLoader geodataLoader = GeodataLoader::memconservative;
    // Kept for the run only: configFromJson resets it after each read, so a stored value does not
    // come back at the next start.
    std::optional<QString> globalUa;
    ExternalControllerStatus externalController = ExternalControllerStatus::close;
    OrderedMap<QString, QString> hosts;
    bool geoAutoUpdate = false;
    /// Hours.
    int geoUpdateInterval = 24;
    bool operator==(const PatchClashConfig&) const = default;
};
// Each member needs its place in this list as well as in the struct. The keys come from these
// names through describeForm, with mixedPort becoming "mixed-port" and geoXUrl the one that is
// renamed.
BOOST_DESCRIBE_STRUCT(PatchClashConfig, (),
                      (mixedPort, socksPort, port, redirPort, tproxyPort, mode, allowLan, logLevel, ipv6,
                       findProcessMode, keepAliveInterval, unifiedDelay, tcpConcurrent, tun, dns, geoXUrl,
                       geodataLoader, globalUa, externalController, hosts, geoAutoUpdate, geoUpdateInterval))
void describeForm(RecordForm<PatchClashConfig>& form);

} // namespace veltora

// The DNS section of the user's core settings.
#pragma once

#include "base/record.h"

namespace veltora {

// wireForm uses the value as an index into its table, so a new enumerator needs a string at the
// same place there.
BOOST_DEFINE_ENUM_CLASS(DnsMode, normal, fakeIp, redirHost, hosts)
QString wireForm(DnsMode mode);

struct FallbackFilter {
    bool geoip = true;
    QString geoipCode = "CN";
    QStringList geosite;
    QStringList ipcidr{"240.0.0.0/4"};
    QStringList domain{"+.google.com", "+.wikipedia.org", "+.youtube.com"};
    bool operator==(const FallbackFilter&) const = default;
};
BOOST_DESCRIBE_STRUCT(FallbackFilter, (), (geoip, geoipCode, geosite, ipcidr, domain))
void describeForm(RecordForm<FallbackFilter>& form);

struct Dns {
    // Shared by nameserverPolicy, nameserver and proxyServerNameserver below. Being static, it
    // takes no part in operator== and is not in the described list.
    static constexpr const char* primaryResolver = "https://dns.alidns.com/dns-query";

    bool enable = true;
    QString listen = "0.0.0.0:1053";
    bool preferH3 = false;
    bool useHosts = true;
    bool useSystemHosts = true;
    bool respectRules = false;
    bool ipv6 = false;
    // A bare address, which needs no lookup of its own, whereas the https resolvers below are
    // given by host name and have to be resolved first.
    QStringList defaultNameserver{"223.5.5.5"};
    DnsMode enhancedMode = DnsMode::fakeIp;
    QString fakeIpRange = "198.18.0.1/16";
    QStringList fakeIpFilter{"*.lan", "login.microsoftonline.com"};
    OrderedMap<QString, QString> nameserverPolicy{
        {"www.gov.cn", "114.114.114.114"}, {"+.corp.internal", "10.0.0.1"}, {"geosite:cn", primaryResolver}};
    QStringList nameserver{primaryResolver, "https://doh.pub/dns-query"};
    QStringList fallback{"tls://8.8.4.4", "tls://1.1.1.1"};
    QStringList proxyServerNameserver{primaryResolver};
    FallbackFilter fallbackFilter;
    bool operator==(const Dns&) const = default;
};
BOOST_DESCRIBE_STRUCT(Dns, (),
                      (enable, listen, preferH3, useHosts, useSystemHosts, respectRules, ipv6, defaultNameserver,
                       enhancedMode, fakeIpRange, fakeIpFilter, nameserverPolicy, nameserver, fallback,
                       proxyServerNameserver, fallbackFilter))
void describeForm(RecordForm<Dns>& form);

} // namespace veltora

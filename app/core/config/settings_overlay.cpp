#include "core/config/settings_overlay.h"

#include "base/http/http_request_service.h"
#include "base/record_json.h"
#include "core/config/sections.h"

#include <QRegularExpression>

namespace veltora {
namespace {

/// A value that names several addresses becomes a list.
json::object withAddressLists(const OrderedMap<QString, QString>& entries) {
    static const QRegularExpression separators("[, ;]+");
    json::object result;
    for (const auto& [name, text] : entries) {
        const QStringList addresses = text.split(separators, Qt::SkipEmptyParts);
        result[name.toStdString()] = addresses.size() > 1 ? toJson(addresses) : toJson(addresses.value(0));
    }
    return result;
}

/// The core spells "geoip" and "geosite" without the hyphen that the stored settings have.
json::object geoUrlEntries(const GeoUrls& urls) {
    json::object result;
    for (const auto& [resource, url] : urls) {
        if (!url.trimmed().isEmpty()) {
            result[wireForm(resource).remove('-').toStdString()] = toJson(url.trimmed());
        }
    }
    return result;
}

/// The DNS section that replaces a profile's.
json::object dnsSection(const Dns& dns) {
    json::object section = writeRecord(dns);
    section["nameserver-policy"] = withAddressLists(dns.nameserverPolicy);
    return section;
}

/// The settings own each key that they set inside a section, in every spelling. The hosts are names, not keys.
void mergeSection(json::object& config, std::string_view section, const json::object& entries, LeftOut& leftOut) {
    json::object& merged = ensureMapping(config, section);
    for (const auto& [key, value] : entries) {
        if (section != "hosts") {
            keepOwnSpelling(merged, key, " in " + toQString(section), leftOut);
        }
        merged[key] = value;
    }
}

} // namespace

void applyGeneralSettings(json::object& config, const PatchClashConfig& settings, LeftOut& leftOut) {
    json::object general = writeRecord(settings);
    general["geox-url"] = geoUrlEntries(settings.geoXUrl);
    general["global-ua"] = toJson(settings.globalUa.value_or(defaultUserAgent));
    general["hosts"] = withAddressLists(settings.hosts);
    general.stable_erase("dns");
    for (const auto& [key, value] : general) {
        if (key == "tun") {
            // What the tunnel carries, and what it changes in the system's routes and firewall, is the user's to say.
            const bool hasOwn = config.contains(key);
            if (keepOwnSpelling(config, key) > 0 || hasOwn) {
                leftOut.add("tun section", "the user's settings decide what the tunnel carries and changes");
            }
            config[key] = value;
            continue;
        }
        keepOwnSpelling(config, key, "", leftOut);
        if (value.is_object()) {
            mergeSection(config, key, value.get_object(), leftOut);
        } else {
            config[key] = value;
        }
    }
}

void applyDnsSettings(json::object& config, const Dns& dns, bool overrideDns, LeftOut& leftOut) {
    keepOwnSpelling(config, "dns", "", leftOut);
    const bool hasOwnDns = member(member(config, "dns"), "enable") == json::value(true);
    if (overrideDns || !hasOwnDns) {
        config["dns"] = dnsSection(dns);
    } else {
        // The profile's resolver, but on the user's address: a profile opens no listener of its own.
        json::object& section = config["dns"].as_object();
        keepOwnSpelling(section, "listen", " in dns", leftOut);
        section["listen"] = toJson(dns.listen);
    }
    if (!hasOwnDns) {
        appendSystemNameserver(config);
    }
}

void appendSystemNameserver(json::object& config) {
    const json::value system = "system://";
    json::array& servers = ensureList(ensureMapping(config, "dns"), "nameserver");
    if (std::ranges::find(servers, system) == servers.end()) {
        servers.push_back(system);
    }
}

} // namespace veltora

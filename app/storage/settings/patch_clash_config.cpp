/*
 * Sets how the user's core settings are read from and written to JSON under the core's own keys.
 * Two enums go by strings that wireForm supplies. The process mode, TUN and DNS readers fall back
 * on defaults, whereas the geo URLs are read strictly, and a resource that parseGeoResource does
 * not know fails the read.
 */
#include "storage/settings/patch_clash_config.h"

#include "base/build_config.h"
#include "base/record_json.h"

namespace veltora {
namespace {

GeoUrls readGeoUrls(const json::value& value) {
    if (value.is_null()) {
        return defaultGeoUrls();
    }
    // Starts empty, so the stored entries are not filled up with defaults: a map with "mmdb" alone
    // yields one entry. Only null gives the full default set.
    GeoUrls urls;
    for (const auto& [key, url] : fromJson<OrderedMap<QString, QString>>(value)) {
        urls.insert(parseGeoResource(key), url);
    }
    return urls;
}

} // namespace

QString wireForm(ExternalControllerStatus status) {
    return status == ExternalControllerStatus::open ? "127.0.0.1:9090" : "";
}

QString wireForm(GeoResource resource) {
    // In the order of GeoResource, whose value is the index: GEOIP is 2 and gives "geo-ip".
    static const QStringList forms{"mmdb", "asn", "geo-ip", "geo-site"};
    return forms[static_cast<int>(resource)];
}

GeoResource parseGeoResource(const QString& key) {
    for (const GeoResource resource : valuesOf<GeoResource>()) {
        // Both "geo-ip" and "geoip" give GEOIP, and the comparison is case-sensitive. wireForm
        // returns a copy, so remove() leaves its table intact.
        if (key == wireForm(resource) || key == wireForm(resource).remove('-')) {
            return resource;
        }
    }
    throw Error("Invalid geo resource: " + key);
}

GeoUrls defaultGeoUrls() {
    return {{GeoResource::MMDB, build::geoMmdbUrl},
            {GeoResource::ASN, build::geoAsnUrl},
            {GeoResource::GEOIP, build::geoIpUrl},
            {GeoResource::GEOSITE, build::geoSiteUrl}};
}

void describeForm(RecordForm<Tun>& form) {
    form.useKebabCase();
}

void describeForm(RecordForm<PatchClashConfig>& form) {
    using C = PatchClashConfig;
    form.useKebabCase();
    // Named outright, because the core's key has no hyphen before the x.
    form.rename(&C::geoXUrl, "geox-url");
    form.readWith(&C::geoXUrl, readGeoUrls);
    form.readWith(&C::findProcessMode, [](const json::value& mode) { return fromJsonOr(mode, FindProcessMode::off); });
    // An unreadable field resets this one section to its defaults instead of failing the whole
    // configuration. The same goes for the DNS section below.
    form.readWith(&C::tun, [](const json::value& section) { return fromJsonOr<Tun>(section); });
    form.readWith(&C::dns, [](const json::value& section) { return fromJsonOr<Dns>(section); });
}

} // namespace veltora

/*
 * Converts a Config from and to its stored JSON. The describeForm overloads set how single members
 * are read, and configFromJson then drops the two values that last for one run. The application
 * settings and the theme fall back on defaults, provided that their section is an object or null.
 */
#include "storage/settings/config.h"

#include "base/record_json.h"

namespace veltora {
namespace {

/// A tolerant section may hold anything, but it must be an object.
json::value section(const json::value& value) {
    // This throws while the argument is still being evaluated, before fromJsonOr is entered, so
    // the fallback there cannot hide it: a string in place of the section fails the whole read.
    if (!value.is_null() && !value.is_object()) {
        throw JsonTypeError("an object", value);
    }
    return value;
}

AppSettingProps readAppSettingsOrDefault(const json::value& value) {
    return fromJsonOr<AppSettingProps>(section(value));
}

} // namespace

void describeForm(RecordForm<DAVProps>& form) {
    form.require(&DAVProps::uri, &DAVProps::user);
    form.keepSecret(&DAVProps::password);
}

void describeForm(RecordForm<Config>& form) {
    form.readWith(&Config::appSettingProps, readAppSettingsOrDefault);
    form.readWith(&Config::themeProps, [](const json::value& value) { return readThemeOrDefault(section(value)); });
}

Config configFromJson(const std::optional<json::object>& map) {
    Config config = map ? readRecord<Config>(*map) : Config();
    // Neither survives a restart.
    config.appSettingProps.customUserAgent.clear();
    config.patchClashConfig.globalUa.reset();
    return config;
}

json::object configToJson(const Config& config) {
    return writeRecord(config);
}

} // namespace veltora

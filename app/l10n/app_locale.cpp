/*
 * Matches stored settings and system locales to the supported ones by language alone.
 * `resolveLocale` tries the setting first and the system's list second, and both ways end in
 * `supportedLocaleOf`, with the first supported locale as the fallback.
 */
#include "l10n/app_locale.h"

namespace veltora {
namespace {

std::optional<Locale> supportedLocaleOf(const Locale& locale) {
    // "zh-Hans-CN" and "ZH" both become "zh", which finds zh_CN.
    const QString language = locale.languageCode.section('-', 0, 0).toLower();
    const QList<Locale>& supported = supportedAppLocales();
    const auto found = std::ranges::find(supported, language, &Locale::languageCode);
    return found == supported.end() ? std::nullopt : std::optional(*found);
}

} // namespace

QString localeText(const Locale& locale) {
    QString text = locale.languageCode;
    for (const auto& code : {locale.scriptCode, locale.countryCode}) {
        // An empty code is skipped like an absent one, so no stray underscore appears.
        if (code && !code->isEmpty()) {
            text += '_' + *code;
        }
    }
    return text;
}

std::optional<Locale> parseLocale(const std::optional<QString>& text) {
    const QStringList parts = text ? text->split('_') : QStringList();
    // The middle part is a script only when there are three; with two, the second is taken as the
    // country.
    switch (parts.size()) {
    case 1:
        return Locale{.languageCode = parts[0]};
    case 2:
        return Locale{.languageCode = parts[0], .countryCode = parts[1]};
    case 3:
        return Locale{.languageCode = parts[0], .scriptCode = parts[1], .countryCode = parts[2]};
    default:
        return std::nullopt;
    }
}

const QList<Locale>& supportedAppLocales() {
    // generate_messages.py lays the texts out in this order.
    static const QList<Locale> locales{{"en"}, {"ja"}, {"ru"}, {.languageCode = "zh", .countryCode = "CN"}};
    // The position in this list is also the index into each message's texts, so a new language
    // must be added to both in the same place.
    return locales;
}

bool isSupportedLocale(const Locale& locale) {
    return supportedLocaleOf(locale).has_value();
}

Locale closestSupportedLocale(const Locale& locale) {
    return supportedLocaleOf(locale).value_or(supportedAppLocales().first());
}

Locale resolveLocale(const std::optional<QString>& setting, const QStringList& systemLocales) {
    if (const auto chosen = parseLocale(setting)) {
        // A setting that parses decides alone: "fr" gives English, whatever the system prefers.
        return closestSupportedLocale(*chosen);
    }
    for (const QString& name : systemLocales) {
        // Cuts "ru_RU" at the underscore; `supportedLocaleOf` cuts "ru-RU" at the hyphen. For
        // "fr-FR" followed by "ru-RU" the result is Russian.
        if (const auto supported = supportedLocaleOf({name.section('_', 0, 0)})) {
            return *supported;
        }
    }
    return supportedAppLocales().first();
}

} // namespace veltora

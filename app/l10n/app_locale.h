// The languages that the program speaks, and the choice among them.
#pragma once

#include <QStringList>

#include <optional>

namespace veltora {

struct Locale {
    QString languageCode;
    std::optional<QString> scriptCode;
    std::optional<QString> countryCode;
    bool operator==(const Locale&) const = default;
};

/// "ru", "zh_CN", "zh_Hant_TW": the form of the stored setting, and the key of a supported language's name.
QString localeText(const Locale& locale);

/// None for none and for more than three parts.
std::optional<Locale> parseLocale(const std::optional<QString>& text);

/// In the order of the language menu, English first.
const QList<Locale>& supportedAppLocales();

/// Only the language counts, so zh_TW and en_GB are supported.
bool isSupportedLocale(const Locale& locale);

/// The supported locale of the same language, else English.
Locale closestSupportedLocale(const Locale& locale);

/// The supported locale for the stored setting or, without one, for the first of the system's preferred locales whose
/// language we speak. Those may be tags such as "zh-Hans-CN", as `QLocale::uiLanguages` gives them.
Locale resolveLocale(const std::optional<QString>& setting, const QStringList& systemLocales);

} // namespace veltora

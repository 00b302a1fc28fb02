/*
 * Reads loosely typed JSON by bringing a value to its text form and parsing that, so 5 and "5"
 * give the same number. What does not fit ends in a fallback, an empty optional or an empty
 * container.
 */
#include "panel/client/panel_json.h"

#include "base/text.h"

#include <cmath>

namespace veltora {

QString textFormOf(const json::value& value) {
    return value.is_string() ? toQString(value.get_string()) : value.is_null() ? QString() : jsonText(value);
}

QString shownTextOf(const json::value& value, qsizetype limit) {
    return cutToLength(textFormOf(value), limit);
}

bool parseFlexibleBool(const json::value& value, bool fallback) {
    if (value.is_number()) {
        return value.to_number<double>() != 0;
    }
    const QString text = textFormOf(value).toLower();
    // The fallback decides about unknown texts: with true, everything but "0" and "false" is true,
    // null included; with false, only "1" and "true" are.
    return text == "1" || text == "true" || (fallback && text != "0" && text != "false");
}

std::optional<qint64> tryFlexibleInt(const json::value& value) {
    const QString text = textFormOf(value).trimmed();
    bool isNumber = false;
    // Whole numbers are tried first, because a double cannot hold every integer above 2^53.
    if (const qint64 whole = text.toLongLong(&isNumber); isNumber) {
        return whole;
    }
    const double real = text.toDouble(&isNumber);
    // The bound keeps llround within its range and also turns away NaN. "2.5" gives 3 and "-2.5"
    // gives -3.
    return isNumber && std::abs(real) < 0x1p63 ? std::optional<qint64>(std::llround(real)) : std::nullopt;
}

qint64 parseFlexibleInt(const json::value& value, qint64 fallback) {
    return tryFlexibleInt(value).value_or(fallback);
}

std::optional<qint64> parseNullableInt(const json::value& value) {
    // A text that is no number becomes 0 here.
    return value.is_null() ? std::nullopt : std::optional(parseFlexibleInt(value));
}

double parseFlexibleDouble(const json::value& value, double fallback) {
    bool isNumber = false;
    const double real = textFormOf(value).toDouble(&isNumber);
    return isNumber && std::isfinite(real) ? real : fallback;
}

std::optional<QDateTime> parseFlexibleDate(const json::value& value) {
    constexpr qint64 mostSeconds = 100'000'000'000;
    constexpr qint64 endOfYear9999 = 253'402'300'799'000;
    if (const auto count = tryFlexibleInt(value)) {
        if (*count < 1 || *count > endOfYear9999) {
            return std::nullopt;
        }
        // Size tells the units apart: 1'700'000'000 is taken as seconds and multiplied,
        // 1'700'000'000'000 as milliseconds.
        return QDateTime::fromMSecsSinceEpoch(*count <= mostSeconds ? *count * 1000 : *count);
    }
    const QDateTime time = QDateTime::fromString(textFormOf(value).trimmed(), Qt::ISODateWithMs);
    return time.isValid() ? std::optional(time.toLocalTime()) : std::nullopt;
}

json::value firstMember(const json::value& value, std::initializer_list<std::string_view> keys) {
    const auto* key = std::ranges::find_if(keys, [&](std::string_view name) { return !member(value, name).is_null(); });
    return key == keys.end() ? json::value() : member(value, *key);
}

const json::array& asJsonList(const json::value& value) {
    // Static, so that the returned reference stays valid.
    static const json::array none;
    return value.is_array() ? value.get_array() : none;
}

std::span<const json::value> shownItemsOf(const json::value& value, qsizetype limit, KeptEnd end) {
    const json::array& items = asJsonList(value);
    const std::size_t kept = std::min(items.size(), static_cast<std::size_t>(std::max<qsizetype>(limit, 0)));
    // The span points into the value, which must outlive it. Of 5 items with a limit of 2, the
    // last ones start at 3; kept never exceeds the size, so the subtraction cannot wrap.
    return {items.data() + (end == KeptEnd::last ? items.size() - kept : 0), kept};
}

const json::object& asJsonMap(const json::value& value) {
    static const json::object none;
    return value.is_object() ? value.get_object() : none;
}

} // namespace veltora

// How values are stored in columns.
#pragma once

#include "base/record_json.h"

#include <variant>

namespace veltora {

using SqlValue = std::variant<std::monostate, qint64, QString>;
using SqlRow = QList<SqlValue>;

/// Flags as 0 or 1, date-times as Unix seconds, durations as milliseconds. Anything else is text: an enumeration its
/// wire form, a collection or a record its JSON.
template <class T>
concept StoredAsInteger = std::integral<T> || std::same_as<T, QDateTime> || InstanceOf<T, std::chrono::duration>;

template <class T>
SqlValue toSql(const T& value) {
    using namespace std::chrono;
    if constexpr (Optional<T>) {
        return value ? toSql(*value) : SqlValue();
    } else if constexpr (std::same_as<T, SqlValue> || std::same_as<T, QString>) {
        return value;
    } else if constexpr (std::integral<T>) {
        return static_cast<qint64>(value);
    } else if constexpr (std::same_as<T, QDateTime>) {
        return toSql(floor<seconds>(milliseconds(value.toMSecsSinceEpoch())).count());
    } else if constexpr (InstanceOf<T, duration>) {
        return toSql(duration_cast<milliseconds>(value).count());
    } else if constexpr (DescribedEnum<T>) {
        return wireForm(value);
    } else {
        return jsonText(toJson(value));
    }
}

/// Strict: a value of another kind fails, and so does NULL unless `T` is optional.
template <class T>
T fromSql(const SqlValue& value) {
    if constexpr (Optional<T>) {
        return std::holds_alternative<std::monostate>(value) ? T() : T(fromSql<typename T::value_type>(value));
    } else {
        const auto* stored = std::get_if<std::conditional_t<StoredAsInteger<T>, qint64, QString>>(&value);
        if (stored == nullptr) {
            throw Error(StoredAsInteger<T> ? "Expected an integer" : "Expected a text");
        }
        if constexpr (std::integral<T> || std::same_as<T, QString>) {
            return static_cast<T>(*stored);
        } else if constexpr (std::same_as<T, QDateTime>) {
            return QDateTime::fromSecsSinceEpoch(*stored);
        } else if constexpr (InstanceOf<T, std::chrono::duration>) {
            return std::chrono::milliseconds(*stored);
        } else if constexpr (DescribedEnum<T>) {
            return fromWireForm<T>(*stored);
        } else {
            return fromJson<T>(parseJson(*stored));
        }
    }
}

} // namespace veltora

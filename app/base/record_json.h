// The one JSON reader and writer of all records and of the values they are made of.
#pragma once

#include "base/error.h"
#include "base/record.h"

#include <QDateTime>

#include <chrono>
#include <utility>

namespace veltora {

/// A JSON value of the wrong type, or a required one that is missing.
class JsonTypeError : public Error {
public:
    JsonTypeError(const char* expected, const json::value& found);
    /// The same error, seen from the object that holds the value under `key`.
    JsonTypeError(std::string_view key, const JsonTypeError& inner);
};

namespace detail {
bool readBool(const json::value& value);
/// A fraction is cut off.
qint64 readInteger(const json::value& value);
double readDouble(const json::value& value);
QString readText(const json::value& value);
QDateTime readDateTime(const json::value& value);
const json::array& readArray(const json::value& value);
const json::object& readObject(const json::value& value);
json::value writeText(const QString& text);
} // namespace detail

/// Strict: a value of the wrong type fails. A date-time is ISO 8601 text, a duration whole microseconds.
template <class T>
T fromJson(const json::value& value);

template <class T>
json::value toJson(const T& value);

/// `fromJson` and `toJson` for a caller that has, or wants, an object.
template <Record R>
R readRecord(const json::object& object) {
    R record{};
    RecordForm<R>::get().forEachField([&](auto descriptor, const auto& field) {
        auto& target = record.*descriptor.pointer;
        const json::value& value = member(object, field.key);
        try {
            if (field.read) {
                field.read(record, value);
            } else if (field.isRequired || !value.is_null()) {
                target = fromJson<std::remove_reference_t<decltype(target)>>(value);
            }
        } catch (const JsonTypeError& error) {
            throw JsonTypeError(field.key, error);
        }
    });
    return record;
}

template <Record R>
json::object writeRecord(const R& record) {
    json::object object;
    RecordForm<R>::get().forEachField([&](auto descriptor, const auto& field) {
        if (!field.isSecret) {
            object.emplace(field.key, toJson(record.*descriptor.pointer));
        }
    });
    return object;
}

template <class T>
T fromJson(const json::value& value) {
    if constexpr (std::same_as<T, json::value>) {
        return value;
    } else if constexpr (std::same_as<T, json::object>) {
        return detail::readObject(value);
    } else if constexpr (std::same_as<T, bool>) {
        return detail::readBool(value);
    } else if constexpr (std::integral<T>) {
        const qint64 number = detail::readInteger(value);
        if (!std::in_range<T>(number)) {
            throw JsonTypeError("a number in range", value);
        }
        return static_cast<T>(number);
    } else if constexpr (std::same_as<T, double>) {
        return detail::readDouble(value);
    } else if constexpr (std::same_as<T, QString>) {
        return detail::readText(value);
    } else if constexpr (std::same_as<T, QDateTime>) {
        return detail::readDateTime(value);
    } else if constexpr (InstanceOf<T, std::chrono::duration>) {
        return std::chrono::duration_cast<T>(std::chrono::microseconds(detail::readInteger(value)));
    } else if constexpr (DescribedEnum<T>) {
        return fromWireForm<T>(fromJson<std::optional<QString>>(value));
    } else if constexpr (Optional<T>) {
        return value.is_null() ? T() : T(fromJson<typename T::value_type>(value));
    } else if constexpr (ListLike<T>) {
        return mapped(detail::readArray(value), fromJson<typename T::value_type>);
    } else if constexpr (SetLike<T>) {
        T set;
        for (const json::value& element : detail::readArray(value)) {
            set.insert(fromJson<typename T::value_type>(element));
        }
        return set;
    } else if constexpr (MapLike<T>) {
        T map;
        for (const auto& [key, element] : detail::readObject(value)) {
            map.insert(fromJson<typename T::key_type>(key), fromJson<typename T::mapped_type>(element));
        }
        return map;
    } else {
        return readRecord<T>(detail::readObject(value));
    }
}

/// Tolerant: anything that cannot be read, null included, gives `fallback`.
template <class T>
T fromJsonOr(const json::value& value, T fallback = {}) {
    try {
        return value.is_null() ? fallback : fromJson<T>(value);
    } catch (const Error&) {
        return fallback;
    }
}

template <class T>
json::value toJson(const T& value) {
    if constexpr (std::same_as<T, json::value> || std::same_as<T, json::object> || std::is_arithmetic_v<T>) {
        return json::value(value);
    } else if constexpr (std::same_as<T, QString>) {
        return detail::writeText(value);
    } else if constexpr (std::same_as<T, QDateTime>) {
        return detail::writeText(value.toString(Qt::ISODateWithMs));
    } else if constexpr (InstanceOf<T, std::chrono::duration>) {
        return std::chrono::microseconds(value).count();
    } else if constexpr (DescribedEnum<T>) {
        return detail::writeText(wireForm(value));
    } else if constexpr (Optional<T>) {
        return value ? toJson(*value) : json::value();
    } else if constexpr (ListLike<T> || SetLike<T>) {
        json::array array;
        array.reserve(value.size());
        for (const auto& element : value) {
            array.push_back(toJson(element));
        }
        return array;
    } else if constexpr (MapLike<T>) {
        json::object object;
        forEachEntry(value, [&](const auto& key, const auto& element) {
            object.emplace(toJson(key).as_string(), toJson(element));
        });
        return object;
    } else {
        return writeRecord(value);
    }
}

} // namespace veltora

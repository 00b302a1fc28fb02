// The text form and the hash of records and of the values they are made of.
#pragma once

#include "base/record.h"

#include <QDateTime>
#include <QSizeF>

#include <chrono>
#include <typeinfo>

namespace veltora {

namespace detail {
/// The name as it is written in the code, without namespaces.
QString typeName(const std::type_info& type);
QString doubleText(double number);
QString durationText(std::chrono::microseconds duration);
} // namespace detail

/// For logs and diagnostics: "Traffic(up: 10, down: 20)". Secret fields are left out.
template <class T>
QString textOf(const T& value) {
    const auto joined = [](const auto& elements) {
        return mapped(elements, [](const auto& element) { return textOf(element); }).join(", ");
    };
    QStringList parts;
    if constexpr (std::same_as<T, QString>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return QString::number(value);
    } else if constexpr (std::floating_point<T>) {
        return detail::doubleText(value);
    } else if constexpr (std::same_as<T, QDateTime>) {
        return value.toLocalTime().toString("yyyy-MM-dd HH:mm:ss.zzz");
    } else if constexpr (std::same_as<T, QSizeF>) {
        return "Size(" + textOf(value.width()) + ", " + textOf(value.height()) + ')';
    } else if constexpr (std::same_as<T, json::value> || std::same_as<T, json::object>) {
        return jsonText(value);
    } else if constexpr (InstanceOf<T, std::chrono::duration>) {
        return detail::durationText(value);
    } else if constexpr (DescribedEnum<T>) {
        return detail::typeName(typeid(T)) + '.' + nameOf(value);
    } else if constexpr (Optional<T>) {
        return value ? textOf(*value) : "null";
    } else if constexpr (ListLike<T>) {
        return '[' + joined(value) + ']';
    } else if constexpr (InstanceOf<T, BoundedList>) {
        return textOf(value.items());
    } else if constexpr (SetLike<T>) {
        return '{' + joined(value) + '}';
    } else if constexpr (MapLike<T>) {
        forEachEntry(value, [&](const auto& key, const auto& entry) { parts << textOf(key) + ": " + textOf(entry); });
        return '{' + parts.join(", ") + '}';
    } else {
        RecordForm<T>::get().forEachField([&](auto descriptor, const auto& field) {
            if (!field.isSecret) {
                parts << QString::fromLatin1(descriptor.name) + ": " + textOf(value.*descriptor.pointer);
            }
        });
        return detail::typeName(typeid(T)) + '(' + parts.join(", ") + ')';
    }
}

/// Equal values hash alike; the order of a set or a map plays no part.
template <class T>
std::size_t hashOf(const T& value) {
    std::size_t hash = 0;
    if constexpr (std::is_enum_v<T>) {
        hash = static_cast<std::size_t>(value);
    } else if constexpr (InstanceOf<T, std::chrono::duration>) {
        hash = qHash(value.count());
    } else if constexpr (Optional<T>) {
        hash = value ? hashOf(*value) + 1 : 0;
    } else if constexpr (ListLike<T>) {
        for (const auto& element : value) {
            hash = qHashMulti(hash, hashOf(element));
        }
    } else if constexpr (SetLike<T>) {
        for (const auto& element : value) {
            hash += hashOf(element);
        }
    } else if constexpr (MapLike<T>) {
        forEachEntry(value,
                     [&](const auto& key, const auto& entry) { hash += qHashMulti(hashOf(key), hashOf(entry)); });
    } else if constexpr (Record<T>) {
        boost::mp11::mp_for_each<FieldsOf<T>>(
            [&](auto descriptor) { hash = qHashMulti(hash, hashOf(value.*descriptor.pointer)); });
    } else {
        hash = qHash(value);
    }
    return hash;
}

} // namespace veltora

// Lenient reading of a configuration's fields, where a name may be written as a number and a port as a text.
#pragma once

#include "base/record_json.h"

namespace veltora::sandbox {

inline QString scalarText(const json::value& value) {
    return value.is_null() || value.is_string() ? fromJsonOr<QString>(value) : jsonText(value);
}

inline QString textAt(const auto& object, std::string_view key) {
    return scalarText(member(object, key));
}

inline bool flagAt(const auto& object, std::string_view key) {
    return fromJsonOr<bool>(member(object, key));
}

/// A missing list is empty.
inline const json::array& listAt(const auto& object, std::string_view key) {
    static const json::array none;
    const json::value& list = member(object, key);
    if (!list.is_null() && !list.is_array()) {
        throw Error(toQString(key) + " is not a list");
    }
    return list.is_null() ? none : list.get_array();
}

inline const json::object& mappingAt(const auto& object, std::string_view key) {
    static const json::object none;
    const json::value& mapping = member(object, key);
    if (!mapping.is_null() && !mapping.is_object()) {
        throw Error(toQString(key) + " is not a mapping");
    }
    return mapping.is_null() ? none : mapping.get_object();
}

} // namespace veltora::sandbox

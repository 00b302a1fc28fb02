// JSON text to Boost.JSON values and back. Boost.JSON keeps the order of keys and all 64 bits of an id.
#pragma once

#include <QByteArray>
#include <QString>
#include <boost/json/value.hpp>

#include <optional>
#include <string_view>

namespace veltora {

namespace json = boost::json;

/// Fails with an `Error` for anything that is not JSON.
json::value parseJson(const QByteArray& utf8);
json::value parseJson(const QString& text);
json::value parseJson(const char* utf8);

/// None unless the text is a JSON object.
std::optional<json::object> parseJsonObject(const QByteArray& utf8);

/// Compact JSON.
QByteArray jsonBytes(const json::value& value);
QString jsonText(const json::value& value);

/// The member of an object; null when it is missing or `value` is no object.
const json::value& member(const json::value& value, std::string_view key);
const json::value& member(const json::object& object, std::string_view key);

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace veltora

#include "base/record_json.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace veltora {

// The text names the type only: the value itself may be a password.
JsonTypeError::JsonTypeError(const char* expected, const json::value& found)
    : Error(QString("expected %1, found %2").arg(expected, toQString(json::to_string(found.kind())))) {}

JsonTypeError::JsonTypeError(std::string_view key, const JsonTypeError& inner)
    : Error(toQString(key) + ": " + errorText(inner)) {}

namespace detail {

std::string kebabCase(std::string_view camelCase) {
    std::string key;
    for (const char character : camelCase) {
        if (std::isupper(character) != 0) {
            key += '-';
        }
        key += static_cast<char>(std::tolower(character));
    }
    return key;
}

bool readBool(const json::value& value) {
    if (!value.is_bool()) {
        throw JsonTypeError("a boolean", value);
    }
    return value.get_bool();
}

qint64 readInteger(const json::value& value) {
    if (value.is_int64()) {
        return value.get_int64();
    }
    if (value.is_uint64() && std::in_range<qint64>(value.get_uint64())) {
        return static_cast<qint64>(value.get_uint64());
    }
    const double number = readDouble(value);
    if (!(std::abs(number) < static_cast<double>(std::numeric_limits<qint64>::max()))) {
        throw JsonTypeError("a number in range", value);
    }
    return static_cast<qint64>(number);
}

double readDouble(const json::value& value) {
    if (!value.is_number()) {
        throw JsonTypeError("a number", value);
    }
    return value.to_number<double>();
}

QString readText(const json::value& value) {
    if (!value.is_string()) {
        throw JsonTypeError("a text", value);
    }
    return toQString(value.get_string());
}

QDateTime readDateTime(const json::value& value) {
    const QString text = readText(value);
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid()) {
        throw Error("Invalid date format: " + text);
    }
    return time;
}

const json::array& readArray(const json::value& value) {
    if (!value.is_array()) {
        throw JsonTypeError("an array", value);
    }
    return value.get_array();
}

const json::object& readObject(const json::value& value) {
    if (!value.is_object()) {
        throw JsonTypeError("an object", value);
    }
    return value.get_object();
}

json::value writeText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return json::string_view(utf8.constData(), utf8.size());
}

} // namespace detail
} // namespace veltora

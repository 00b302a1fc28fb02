/*
 * Puts Qt's strings and bytes in front of Boost.JSON. The text and byte parsers all end in one
 * `parse`, which applies the depth limit and reports failure as a code; its callers turn that into
 * an `Error` or into no value. Lookups answer with a reference, to the member found or to one
 * shared null, so they can be chained through members that are missing.
 */
#include "base/json.h"

#include "base/error.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace veltora {
namespace {

// Far beyond any real configuration, and far below what would overflow the stack.
constexpr std::size_t maxDepth = 256;

// Static, so that `member` has something lasting to refer to when it finds nothing.
const json::value& null() {
    static const json::value value;
    return value;
}

json::value parse(const QByteArray& utf8, json::error_code& failure) {
    json::parse_options options;
    options.max_depth = maxDepth;
    return json::parse({utf8.constData(), static_cast<std::size_t>(utf8.size())}, failure, {}, options);
}

} // namespace

json::value parseJson(const QByteArray& utf8) {
    json::error_code failure;
    json::value value = parse(utf8, failure);
    if (failure) {
        throw Error("Invalid JSON: " + QString::fromStdString(failure.message()));
    }
    return value;
}

json::value parseJson(const QString& text) {
    return parseJson(text.toUtf8());
}

json::value parseJson(const char* utf8) {
    return parseJson(QByteArray(utf8));
}

std::optional<json::object> parseJsonObject(const QByteArray& utf8) {
    json::error_code failure;
    json::value value = parse(utf8, failure);
    // Valid JSON of another kind, such as an array, counts as none too.
    if (failure || !value.is_object()) {
        return std::nullopt;
    }
    return std::move(value.get_object());
}

QByteArray jsonBytes(const json::value& value) {
    return QByteArray::fromStdString(json::serialize(value));
}

QString jsonText(const json::value& value) {
    return QString::fromStdString(json::serialize(value));
}

const json::value& member(const json::value& value, std::string_view key) {
    return value.is_object() ? member(value.get_object(), key) : null();
}

// The reference points into `object`, so it must not be used after that object is destroyed or the
// member removed.
const json::value& member(const json::object& object, std::string_view key) {
    const json::value* found = object.if_contains(key);
    return found != nullptr ? *found : null();
}

} // namespace veltora

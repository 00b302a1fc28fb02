/*
 * Reads the fields of a call and cuts lists into pages for the endpoints, which refuse a request
 * by throwing.
 */
#include "sandbox_panel/endpoint.h"

namespace veltora::sandbox {

void require(bool condition, const QString& message, int status) {
    if (!condition) {
        throw Refusal(message, status);
    }
}

QString Call::text(std::string_view key) const {
    const json::value& value = member(fields, key);
    // Other JSON becomes its text, so `number` reads 5 and "5" alike.
    return value.is_string() || value.is_null() ? fromJsonOr<QString>(value) : jsonText(value);
}

QString Call::requiredText(std::string_view key) const {
    QString value = text(key);
    require(!value.trimmed().isEmpty(), QString("The %1 field is required").arg(toQString(key)), 422);
    return value;
}

json::value pageOf(const json::array& items, const Call& call, qint64 pageSize) {
    const qint64 total = std::ssize(items);
    const qint64 size = std::clamp<qint64>(pageSize, 1, 100);
    // Clamping the page first keeps the product small, and a page past the end is empty. With 12
    // items and a size of 5, page 3 starts at 10 and holds 2.
    const qint64 first = std::min((std::clamp<qint64>(call.number("current"), 1, total + 1) - 1) * size, total);
    return {{"data", json::array(items.begin() + first, items.begin() + std::min(first + size, total))},
            {"total", total}};
}

} // namespace veltora::sandbox

#include "core/config/protected_payload.h"

#include "base/error.h"
#include "base/json.h"
#include "base/text.h"

namespace veltora {
namespace {

bool isUrlSafeDigit(char digit) {
    return (digit >= 'A' && digit <= 'Z') || (digit >= 'a' && digit <= 'z') || (digit >= '0' && digit <= '9') ||
           digit == '-' || digit == '_';
}

json::value jsonOrNull(const QByteArray& body) {
    try {
        return parseJson(body);
    } catch (const Error&) {
        return nullptr;
    }
}

} // namespace

bool isProtectedPayload(const QByteArray& body, const QByteArray& prefix) {
    if (prefix.isEmpty() || !body.startsWith(prefix)) {
        return false;
    }
    const QByteArrayView rest = QByteArrayView(body).sliced(prefix.size());
    const qsizetype digitCount = std::ranges::find_if_not(rest, isUrlSafeDigit) - rest.begin();
    const QByteArrayView padding = rest.sliced(digitCount).trimmed();
    const bool isPaddedRight = padding.isEmpty() || padding == QByteArray((4 - digitCount % 4) % 4, '=');
    return digitCount > 0 && digitCount % 4 != 1 && isPaddedRight;
}

std::optional<QByteArray> extractProtectedPayload(const QByteArray& body, const QByteArray& prefix) {
    if (isProtectedPayload(body, prefix)) {
        return body;
    }
    const json::value wrapping = jsonOrNull(body);
    for (const json::value* text : {&wrapping, &member(wrapping, "data"), &member(wrapping, "content")}) {
        auto payload = text->is_string() ? decodeBase64(toQString(text->get_string()).trimmed()) : std::nullopt;
        if (payload && isProtectedPayload(*payload, prefix)) {
            return payload;
        }
    }
    return std::nullopt;
}

} // namespace veltora

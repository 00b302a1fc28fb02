// Recognises the subscriptions that only the core can read: the operator's prefix, followed by URL-safe Base64.
#pragma once

#include <QByteArray>

#include <optional>

namespace veltora {

/// White space may follow. Never true with an empty prefix.
bool isProtectedPayload(const QByteArray& body, const QByteArray& prefix);

/// The body when it is a protected payload, or the one that it wraps: as Base64 in a JSON text, or in the member "data"
/// or "content" of a JSON object.
std::optional<QByteArray> extractProtectedPayload(const QByteArray& body, const QByteArray& prefix);

} // namespace veltora

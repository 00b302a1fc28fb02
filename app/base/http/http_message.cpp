#include "base/http/http_message.h"

namespace veltora {
namespace {

auto isNamed(const QString& name) {
    return [&name](const HttpHeaders::Field& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; };
}

} // namespace

bool HttpHeaders::isValidValue(const QString& value) {
    return !value.contains('\r') && !value.contains('\n') && !value.contains(QChar::Null);
}

std::optional<QString> HttpHeaders::value(const QString& name) const {
    const auto found = std::ranges::find_if(m_fields, isNamed(name));
    return found != m_fields.end() ? std::optional(found->second) : std::nullopt;
}

void HttpHeaders::set(const QString& name, const QString& value) {
    remove(name);
    m_fields.emplaceBack(name, value);
}

void HttpHeaders::append(const QString& name, const QString& value) {
    const auto found = std::ranges::find_if(m_fields, isNamed(name));
    if (found == m_fields.end()) {
        m_fields.emplaceBack(name, value);
    } else if (!value.isEmpty()) {
        found->second = found->second.isEmpty() ? value : found->second + ", " + value;
    }
}

void HttpHeaders::remove(const QString& name) {
    m_fields.removeIf(isNamed(name));
}

HttpOptions HttpOptions::over(const HttpOptions& defaults) const {
    const auto either = [&](auto option) { return this->*option ? this->*option : defaults.*option; };
    HttpOptions merged{.headers = defaults.headers,
                       .connectTimeout = either(&HttpOptions::connectTimeout),
                       .sendTimeout = either(&HttpOptions::sendTimeout),
                       .receiveTimeout = either(&HttpOptions::receiveTimeout),
                       .followRedirects = either(&HttpOptions::followRedirects),
                       .maxRedirects = either(&HttpOptions::maxRedirects),
                       .maxBodySize = either(&HttpOptions::maxBodySize),
                       .requiredStatus = either(&HttpOptions::requiredStatus),
                       .reachesLocalAddresses = either(&HttpOptions::reachesLocalAddresses),
                       .onDownloadProgress = either(&HttpOptions::onDownloadProgress)};
    for (const auto& [name, value] : headers) {
        merged.headers.set(name, value);
    }
    return merged;
}

} // namespace veltora

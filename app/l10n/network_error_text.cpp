/*
 * Turns the kind of failure that the HTTP client found into a sentence in the language current at
 * the call.
 */
#include "l10n/network_error_text.h"

#include "l10n/messages.h"

namespace veltora {

std::optional<QString> toldFailureOf(const HttpError& error) {
    using enum HttpFailure;
    // Without a default label, a compiler that checks switches over enums can report an enumerator
    // that was added without a text here.
    switch (error.failure) {
    case tooSlow:
        return messages::responseTooSlow();
    case tooLarge:
        return messages::responseTooLarge();
    case unreadable:
        return messages::responseUnreadable();
    case tooManyRedirects:
        return messages::tooManyRedirects();
    case redirectToHttp:
        return messages::redirectToHttp();
    case redirectToOtherScheme:
        return messages::redirectToOtherScheme();
    case localAddress:
        return messages::localAddressRefused();
    case proxyRefused:
        return messages::proxyRefusedConnection();
    case proxyAuthentication:
        return messages::proxyRequiresAuthentication();
    case certificateSelfSigned:
        return messages::certificateSelfSigned();
    case certificateExpired:
        return messages::certificateExpired();
    case certificateNotYetValid:
        return messages::certificateNotYetValid();
    case certificateWrongHost:
        return messages::certificateWrongHost();
    case certificateUnknownIssuer:
        return messages::certificateUnknownIssuer();
    case certificateUntrusted:
        return messages::certificateUntrusted();
    // The empty optional is not an error: it tells the caller that there are no special words, and
    // that it needs another text if it wants to show one.
    case none:
        break;
    }
    return std::nullopt;
}

} // namespace veltora

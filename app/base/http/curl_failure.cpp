/*
 * Turns a failed transfer into an `HttpError` with a kind, a text and, where one fits, an
 * `HttpFailure`. `curlFailureOf` goes from the most specific knowledge to the least: the refusal
 * of a local address, then the proxy's answer to CONNECT, then curl's own code. For proxy and
 * certificate errors it asks the handle for a finer code, so the handle must still be alive and
 * hold the results of this transfer.
 */
#include "base/http/curl_failure.h"

namespace veltora {
namespace {

constexpr int proxyAuthenticationRequired = 407;

/// By the verification codes of OpenSSL, which curl passes on.
HttpFailure certificateFailureOf(long verifyResult) {
    using enum HttpFailure;
    // The order of the cases does not matter, but the grouping does: 18 and 19 both end as
    // self-signed, while 20 becomes an unknown issuer, whose text speaks of a trusted authority.
    switch (verifyResult) {
    case 18: // The certificate signs itself.
    case 19: // A certificate of the chain does.
        return certificateSelfSigned;
    case 10:
        return certificateExpired;
    case 9:
        return certificateNotYetValid;
    case 2:  // The issuer is unknown.
    case 20: // Its certificate is not at hand.
    case 21: // The first certificate cannot be verified.
        return certificateUnknownIssuer;
    case 0: // The chain is good: curl then found the name wrong.
    case 62:
        return certificateWrongHost;
    // Also reached with -1, the value that `curlFailureOf` starts from, if curl fills in no
    // result.
    default:
        return certificateUntrusted;
    }
}

} // namespace

QString failureText(HttpFailure failure) {
    using enum HttpFailure;
    // There is no default, so a compiler that checks switches over enums can point out a new value
    // without a text. `unreadable` and `none` share the text at the end.
    switch (failure) {
    case tooSlow:
        return "The response came too slowly";
    case tooLarge:
        return "The response is too large";
    case tooManyRedirects:
        return "Too many redirects";
    case redirectToHttp:
        return "Refused a redirect from https to http";
    case redirectToOtherScheme:
        return "Refused a redirect to an address that is not http or https";
    case localAddress:
        return "The address is on this machine or its local network";
    case proxyRefused:
        return "The proxy refused the connection";
    case proxyAuthentication:
        return "The proxy requires authentication";
    case certificateSelfSigned:
        return "The server's certificate is self-signed, and not trusted";
    case certificateExpired:
        return "The server's certificate has expired";
    case certificateNotYetValid:
        return "The server's certificate is not valid yet";
    case certificateWrongHost:
        return "The server's certificate is for another host";
    case certificateUnknownIssuer:
        return "The server's certificate is not signed by a trusted authority";
    case certificateUntrusted:
        return "The server's certificate is not trusted";
    case unreadable:
    case none:
        break;
    }
    return "The response cannot be read";
}

HttpError curlFailureOf(CURL* handle, CURLcode code, const CurlTransferFacts& facts) {
    using enum HttpErrorKind;
    using enum HttpFailure;
    const bool mayHaveReachedServer = facts.mayHaveReachedServer;
    // `told` is for errors that a text describes and that have no `HttpFailure` of their own;
    // `failed` takes its text from the failure and passes the failure on too. Both carry along
    // whether the server may have been reached.
    const auto told = [&](HttpErrorKind kind, const QString& text) {
        return HttpError(kind, text, mayHaveReachedServer);
    };
    const auto failed = [&](HttpErrorKind kind, HttpFailure failure) {
        return HttpError(kind, failureText(failure), mayHaveReachedServer, failure);
    };
    // Stays 0 when no proxy answered a CONNECT, and both checks of it below then let the code
    // through to the switch.
    long tunnelStatus = 0;
    curlApi().easyGetinfo(handle, CURLINFO_HTTP_CONNECTCODE, &tunnelStatus);
    // Comes first, since curl's code would show only that no connection was made, not that the
    // address was refused on purpose.
    if (facts.wasRefusedAsLocal) {
        return failed(HttpErrorKind::unknown, localAddress);
    }
    // Must come before the wider check, which 407 would pass as well and so lose the hint about
    // authentication. A status of 502 ends there as a refusal, and 200 goes on to the switch.
    if (tunnelStatus == proxyAuthenticationRequired) {
        return failed(connectionError, proxyAuthentication);
    }
    if (tunnelStatus >= 300) {
        return failed(connectionError, proxyRefused);
    }
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return told(connectionError, QString("The host %1 was not found").arg(facts.host));
    case CURLE_COULDNT_RESOLVE_PROXY:
        return told(connectionError, "The proxy was not found");
    case CURLE_COULDNT_CONNECT:
        // curl connects to nothing but the proxy when there is one.
        return !facts.usesProxy ? told(connectionError, "Connection refused") : failed(connectionError, proxyRefused);
    // This code covers every failed handshake with a proxy, so the detail is fetched: a missing or
    // rejected login asks for authentication, and anything else counts as a refusal.
    case CURLE_PROXY: {
        long proxyError = CURLPX_OK;
        curlApi().easyGetinfo(handle, CURLINFO_PROXY_ERROR, &proxyError);
        const bool isAboutPassword = proxyError == CURLPX_NO_AUTH || proxyError == CURLPX_USER_REJECTED;
        return failed(connectionError, isAboutPassword ? proxyAuthentication : proxyRefused);
    }
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return told(connectionError, "Connection closed");
    case CURLE_PARTIAL_FILE:
        return told(connectionError, "The connection closed before the whole response had come");
    case CURLE_SSL_CONNECT_ERROR:
        return told(connectionError, "The secure connection could not be made");
    case CURLE_PEER_FAILED_VERIFICATION: {
        // Not a code that `certificateFailureOf` lists, so without an answer from curl the
        // certificate counts as untrusted and not as one for the wrong host, which 0 would mean.
        long verifyResult = -1;
        curlApi().easyGetinfo(handle, CURLINFO_SSL_VERIFYRESULT, &verifyResult);
        return failed(badCertificate, certificateFailureOf(verifyResult));
    }
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return failed(badCertificate, certificateUntrusted);
    case CURLE_OPERATION_TIMEDOUT:
        // The operating system gave up, on a connection that was being made or one that had stood.
        return !facts.hasConnected ? told(connectTimeout, "The connection timed out")
                                   : told(receiveTimeout, "The connection timed out");
    case CURLE_FILESIZE_EXCEEDED:
        return failed(HttpErrorKind::unknown, tooLarge);
#if LIBCURL_VERSION_NUM >= 0x080600
    // Older curl headers do not declare this code, so naming it without the version check would
    // not compile.
    case CURLE_TOO_LARGE:
#endif
    case CURLE_OUT_OF_MEMORY:
        // What curl says of a header past its own limits.
        return told(HttpErrorKind::unknown, headersRefused);
    // Takes in whatever has no case of its own, such as CURLE_WRITE_ERROR, and reports that the
    // response cannot be read.
    default:
        return failed(HttpErrorKind::unknown, unreadable);
    }
}

} // namespace veltora

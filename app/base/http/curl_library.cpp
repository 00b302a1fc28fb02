#include "base/http/curl_library.h"

#include "base/http/tls_key_log.h"
#include "base/loader_names.h"
#include "base/on_demand_library.h"

#include <QtGlobal>

namespace veltora {

std::optional<CurlLibrary> CurlLibrary::load() {
    // GnuTLS comes with libcurl, for a protocol that the program never speaks, and would set itself up as it loads.
    const bool setsGnuTlsUp = !qEnvironmentVariableIsSet("GNUTLS_NO_IMPLICIT_INIT");
    if (setsGnuTlsUp) {
        qputenv("GNUTLS_NO_IMPLICIT_INIT", "1");
    }
    const OnDemandLibrary library = OnDemandLibrary::ofSystem(VELTORA_CURL_LIBRARY);
    if (setsGnuTlsUp) {
        qunsetenv("GNUTLS_NO_IMPLICIT_INIT");
    }
    CurlLibrary curl;
    const bool isComplete =
        library.bind(curl.globalInit, "curl_global_init") && library.bind(curl.multiInit, "curl_multi_init") &&
        library.bind(curl.multiSetopt, "curl_multi_setopt") && library.bind(curl.multiCleanup, "curl_multi_cleanup") &&
        library.bind(curl.multiAddHandle, "curl_multi_add_handle") &&
        library.bind(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
        library.bind(curl.multiSocketAction, "curl_multi_socket_action") &&
        library.bind(curl.multiInfoRead, "curl_multi_info_read") && library.bind(curl.easyInit, "curl_easy_init") &&
        library.bind(curl.easyCleanup, "curl_easy_cleanup") && library.bind(curl.easySetopt, "curl_easy_setopt") &&
        library.bind(curl.easyGetinfo, "curl_easy_getinfo") && library.bind(curl.slistAppend, "curl_slist_append") &&
        library.bind(curl.slistFreeAll, "curl_slist_free_all");
    if (!isComplete) {
        return std::nullopt;
    }
    // Also here, for a library that runs without the host: curl's TLS reads it as it is set up.
    dropTlsKeyLogRequest();
    return curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? std::optional(curl) : std::nullopt;
}

const CurlLibrary* curlLibrary() {
    return boundOnce<CurlLibrary>();
}

} // namespace veltora

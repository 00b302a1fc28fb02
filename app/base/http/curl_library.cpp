#include "base/http/curl_library.h"

#include "base/loader_names.h"
#include "base/log.h"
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
    // The library's own open logs why it failed; a missing part is told here.
    const auto bind = [&library](auto& pointer, const char* symbol) {
        if (!library.isOpen()) {
            return false;
        }
        if (!library.bind(pointer, symbol)) {
            writeLog(QString("libcurl lacks %1").arg(symbol), LogLevel::warning);
            return false;
        }
        return true;
    };
    const bool isComplete =
        bind(curl.globalInit, "curl_global_init") && bind(curl.multiInit, "curl_multi_init") &&
        bind(curl.multiSetopt, "curl_multi_setopt") && bind(curl.multiCleanup, "curl_multi_cleanup") &&
        bind(curl.multiAddHandle, "curl_multi_add_handle") &&
        bind(curl.multiRemoveHandle, "curl_multi_remove_handle") &&
        bind(curl.multiSocketAction, "curl_multi_socket_action") && bind(curl.multiInfoRead, "curl_multi_info_read") &&
        bind(curl.easyInit, "curl_easy_init") && bind(curl.easyCleanup, "curl_easy_cleanup") &&
        bind(curl.easySetopt, "curl_easy_setopt") && bind(curl.easyGetinfo, "curl_easy_getinfo") &&
        bind(curl.slistAppend, "curl_slist_append") && bind(curl.slistFreeAll, "curl_slist_free_all");
    if (!isComplete) {
        return std::nullopt;
    }
    // curl's TLS would write every connection's secrets to the file that this names, and so open to anyone who can
    // read that file what the program sends and receives, the panel's authorisation among it.
    qunsetenv("SSLKEYLOGFILE");
    if (const CURLcode code = curl.globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        writeLog(QString("libcurl could not be set up: curl_global_init failed with code %1").arg(code),
                 LogLevel::warning);
        return std::nullopt;
    }
    return curl;
}

const CurlLibrary* curlLibrary() {
    return boundOnce<CurlLibrary>();
}

} // namespace veltora

// libcurl, opened when the program first speaks HTTP: a start that has not spoken yet neither loads nor sets up it and
// the libraries that it stands on, TLS among them and those of protocols that the program never speaks.
#pragma once

#include <curl/curl.h>

#include <optional>

namespace veltora {

struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_setopt) multiSetopt = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_socket_action) multiSocketAction = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;

    /// Opened and set up; none when the library or one of its parts is missing. Taken once, by `curlLibrary`.
    static std::optional<CurlLibrary> load();
};

/// Null when libcurl cannot be opened or set up.
const CurlLibrary* curlLibrary();

/// Only once `curlLibrary` has given one.
inline const CurlLibrary& curlApi() {
    return *curlLibrary();
}

} // namespace veltora

#pragma once
#include <curl/curl.h>

namespace eng {

/// The libcurl functions the desktop web client calls. libcurl and the libraries it brings (TLS, LDAP,
/// Kerberos, SSH, ...) are opened with the first web request, not when the game starts.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_cleanup) multi_cleanup;
};

/// libcurl, opened and initialised on the first call (thread-safe); nullptr when it cannot be (the reason
/// is logged once).
const CurlLibrary* Curl();

} // namespace eng

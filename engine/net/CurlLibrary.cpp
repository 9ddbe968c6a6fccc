/*
 * Opens libcurl at run time, looks up the functions the web client needs and initialises the
 * library, all on the first call of Curl; later calls return the same table.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/DesktopSharedLibrary.h"

namespace eng {

namespace {

const CurlLibrary* Open() {
    // Both objects are static because the returned table and the function pointers in it are used
    // long after Open returns.
    static SharedLibrary lib("libcurl.so.4");
    static CurlLibrary c{};
    lib.Bind(c.global_init, "curl_global_init");
    lib.Bind(c.easy_init, "curl_easy_init");
    lib.Bind(c.easy_setopt, "curl_easy_setopt");
    lib.Bind(c.easy_getinfo, "curl_easy_getinfo");
    lib.Bind(c.easy_strerror, "curl_easy_strerror");
    lib.Bind(c.easy_cleanup, "curl_easy_cleanup");
    lib.Bind(c.multi_init, "curl_multi_init");
    lib.Bind(c.multi_add_handle, "curl_multi_add_handle");
    lib.Bind(c.multi_remove_handle, "curl_multi_remove_handle");
    lib.Bind(c.multi_perform, "curl_multi_perform");
    lib.Bind(c.multi_info_read, "curl_multi_info_read");
    lib.Bind(c.multi_poll, "curl_multi_poll");
    lib.Bind(c.multi_wakeup, "curl_multi_wakeup");
    lib.Bind(c.multi_cleanup, "curl_multi_cleanup");
    if (!lib.ok()) {
        Log::Error("web requests: libcurl cannot be used (" + lib.error() + ")");
        return nullptr;
    }
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("web requests: libcurl could not be initialised");
        return nullptr;
    }
    return &c;
}

} // namespace

const CurlLibrary* Curl() {
    // A null result is kept too, so a failed open is not tried again while the process runs.
    static const CurlLibrary* curl = Open();
    return curl;
}

} // namespace eng

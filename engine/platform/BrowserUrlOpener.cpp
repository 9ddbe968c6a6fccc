// Links in a browser: a new tab, without access back to the game's page.
#include <emscripten.h>

#include "engine/core/Log.h"
#include "engine/platform/SystemUrlOpener.h"

EM_JS(int, dg_open_tab, (const char* url), {
    try {
        // With noopener the browser answers null even when the tab opened.
        window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
        return 1;
    } catch (e) {
        return -1;
    }
});

namespace eng {

bool OpenWithSystem(const std::string& url) {
    if (dg_open_tab(url.c_str()) < 0) {
        Log::Warning("the browser refused to open a link: " + UrlForLog(url));
        return false;
    }
    Log::Info("open link: " + UrlForLog(url));
    return true;
}

} // namespace eng

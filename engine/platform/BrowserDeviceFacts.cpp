// Device facts in a browser: the language from navigator.language, the persistent folder the page mounts
// from IndexedDB. A page can read no battery level synchronously, so there is none.
#include <emscripten.h>

#include <cstdlib>

#include "engine/platform/DeviceFacts.h"

// navigator.language in memory the caller frees.
EM_JS(char*, dg_navigator_language, (), {
    const l = (self.navigator && self.navigator.language) || String();
    const n = lengthBytesUTF8(l) + 1;
    const p = _malloc(n);
    stringToUTF8(l, p, n);
    return p;
});

namespace eng::DeviceFacts {

std::string Locale() {
    char* lang = dg_navigator_language();
    std::string locale = lang ? lang : "";
    std::free(lang);
    return locale;
}

RuntimePlatform Platform() {
    // No ad or analytics kit exists in a browser: the game treats it as a desktop player.
    return RuntimePlatform::LinuxPlayer;
}

std::string DefaultPersistentFolder() {
    return "/data"; // mounted from IndexedDB by the page before the game starts (web/pre.js)
}

std::string DefaultCacheFolder() {
    return ""; // the page's storage is small: pictures are rasterised at each start
}

float BatteryLevel() {
    return -1.0f;
}

bool GraphicsDevice() {
    return true; // WebGL: the browser decides how it draws
}

} // namespace eng::DeviceFacts

/*
 * Asks fontconfig for the file that best matches the game's font name; the result is empty when no
 * file is found.
 */
#include <fontconfig/fontconfig.h>

#include "engine/render/FontLocator.h"

namespace eng {

std::string FindFontFile() {
    std::string found;
    if (!FcInit()) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // The path belongs to the matched pattern, so it is copied before FcPatternDestroy
        // releases it.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

std::string FontLocatorName() {
    return "fontconfig";
}

} // namespace eng

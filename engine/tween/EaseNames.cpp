/*
 * Looks up an ease by its written name, after folding case and dropping separators, so "In-Out
 * Quad" and "inoutquad" both match.
 */
#include "engine/tween/EaseNames.h"

#include <cctype>
#include <string>

namespace eng {

std::optional<Ease> EaseFromName(std::string_view name) {
    // The position found is cast straight to Ease, so this order must stay that of the enum;
    // entries must be lower case without separators to match.
    static const char* kNames[] = {
        "linear",    "insine",     "outsine",    "inoutsine", "inquad",    "outquad",    "inoutquad",
        "incubic",   "outcubic",   "inoutcubic", "inquart",   "outquart",  "inoutquart", "inquint",
        "outquint",  "inoutquint", "inexpo",     "outexpo",   "inoutexpo", "incirc",     "outcirc",
        "inoutcirc", "inback",     "outback",    "inoutback", "inelastic", "outelastic", "inoutelastic",
        "inbounce",  "outbounce",  "inoutbounce"};
    std::string lower;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ')
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (size_t i = 0; i < sizeof(kNames) / sizeof(kNames[0]); ++i)
        if (lower == kNames[i]) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace eng

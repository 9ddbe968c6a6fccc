#include <filesystem>

#include "engine/render/FontLocator.h"

namespace eng {
namespace {
// Packaged with the page by the web build: a subset of the font holding every character the game shows.
constexpr const char* kPackagedFont = "/fonts/wqy-microhei-subset.ttf";
} // namespace

std::string FindFontFile() {
    std::error_code ec;
    return std::filesystem::is_regular_file(kPackagedFont, ec) ? kPackagedFont : "";
}

std::string FontLocatorName() {
    return std::string("the page's packaged font ") + kPackagedFont;
}

} // namespace eng

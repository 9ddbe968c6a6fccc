#pragma once
#include <string>

namespace eng {

/// The font file for the game's texts ("WenQuanYi Micro Hei", Chinese and Latin), empty when there is none:
/// fontconfig's choice on desktops (FontconfigLocator.cpp), the file packaged with the page in a browser
/// (BrowserFontLocator.cpp).
std::string FindFontFile();
/// Where FindFontFile looks, for log lines.
std::string FontLocatorName();

} // namespace eng

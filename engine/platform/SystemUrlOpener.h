#pragma once
#include <string>
#include <string_view>

namespace eng {

/// Hands an openable link (checked by the caller) to the system: the desktop's opener
/// (DesktopUrlOpener.cpp) or a new browser tab (BrowserUrlOpener.cpp). True when it was handed over.
bool OpenWithSystem(const std::string& url);

/// Logs and answers true when `url` may not be opened (see IsOpenableUrl).
bool RefuseUnopenableUrl(std::string_view url);
/// The link as it may appear in a log line: shortened, control characters shown as '?'.
std::string UrlForLog(std::string_view url);

} // namespace eng

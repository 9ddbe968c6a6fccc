#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// True when `url` may be handed to the system: https, http, or a phone store's "market://",
/// "itms-apps://" or "itms-services://" link, with no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

/// Opens `url` with the system (browser or store): starts the desktop's opener, xdg-open, with the link as
/// its only argument (posix_spawnp, no shell). Headless runs record the link instead (OpenedUrls()).
/// A link that is not openable is refused with a log line. Returns true when the link was accepted.
bool OpenUrl(const std::string& url);

/// Like OpenUrl, but starts `program` (looked up in PATH) and never records. For tests and tools.
bool OpenUrlWith(const std::string& program, const std::string& url);

/// The links accepted by OpenUrl in headless runs, oldest first.
const std::vector<std::string>& OpenedUrls();
/// Forgets the recorded links.
void ClearOpenedUrls();

} // namespace eng

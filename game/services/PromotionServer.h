#pragma once
#include <string>
#include <string_view>

/// The makers' promotion server as the game reaches it: links on it, and the checks applied to what it
/// sends back (outside input: its texts go to the log shortened and cleaned, its links are checked
/// before use).
class PromotionServer {
public:
    /// The server's base address (build setting "promotionServer") followed by `pathAndQuery`.
    static std::string Url(const std::string& pathAndQuery);
    /// True for an icon address the game may fetch: https, or http when "net.allowHttp" is set, with a
    /// host part and no spaces or control characters.
    static bool IsAllowedIcon(std::string_view url);
    /// A reply text fit for one log line: at most 200 bytes, control characters shown as '?'.
    static std::string ForLog(std::string_view text);
};

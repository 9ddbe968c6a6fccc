/*
 * Builds addresses on the configured server and checks or shortens the texts that come back.
 */
#include "game/services/PromotionServer.h"

#include "engine/core/Settings.h"
#include "engine/net/UrlScheme.h"

std::string PromotionServer::Url(const std::string& pathAndQuery) {
    std::string base = eng::Settings::GetString("promotionServer");
    // Removes every trailing slash from the base, so a path that begins with "/" is joined with
    // exactly one.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + pathAndQuery;
}

bool PromotionServer::IsAllowedIcon(std::string_view url) {
    if (eng::UrlHasControlOrSpace(url)) return false;
    const std::string scheme = eng::UrlScheme(url);
    if (url.size() <= scheme.size() + 3) return false; // nothing after "://"
    return scheme == "https" || (scheme == "http" && eng::Settings::GetBool("net.allowHttp", false));
}

std::string PromotionServer::ForLog(std::string_view text) {
    std::string s(text.substr(0, 200));
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would turn into '?'.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text.size() > 200 ? s + "..." : s;
}

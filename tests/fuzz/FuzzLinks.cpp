// Fuzz target: the link and address checks (links handed to the system, addresses fetched, icon
// addresses, and the forms of both written to the log). The first byte sets the http setting.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Settings.h"
#include "engine/net/UrlScheme.h"
#include "engine/platform/OpenUrl.h"
#include "game/services/PromotionServer.h"

namespace {
bool Clean(const std::string& text, char allowed = 0) {
    for (char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 || c == 0x7f) && c != allowed) return false;
    return true;
}

// Every logged line is one line: no link can add lines or control characters to the log.
bool CleanLog() {
    const std::string& log = eng::Log::Captured();
    const long lines = eng::Log::Count(eng::LogLevel::Info) + eng::Log::Count(eng::LogLevel::Warning) +
                       eng::Log::Count(eng::LogLevel::Error);
    return Clean(log, '\n') && std::count(log.begin(), log.end(), '\n') == lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngineOnce();
    if (size == 0) return 0;
    const bool allowHttp = data[0] & 1;
    const std::string url(reinterpret_cast<const char*>(data) + 1, size - 1);
    eng::Settings::Set("net.allowHttp", allowHttp);

    const std::string scheme = eng::UrlScheme(url);
    for (char c : scheme)
        if (c >= 'A' && c <= 'Z') std::abort();
    if (!scheme.empty() && url.compare(scheme.size(), 3, "://") != 0) std::abort();
    const bool spaced = eng::UrlHasControlOrSpace(url);

    const std::string refusal = eng::FetchRefusal(url, allowHttp);
    if (refusal.empty() && (spaced || !(scheme == "https" || (allowHttp && scheme == "http")))) std::abort();

    const bool icon = PromotionServer::IsAllowedIcon(url);
    if (icon && (spaced || !(scheme == "https" || (allowHttp && scheme == "http")) || !refusal.empty()))
        std::abort();

    const bool openable = eng::IsOpenableUrl(url);
    if (openable && (spaced || scheme.empty())) std::abort();
    // Headless runs record the link instead of starting a program; only openable links are accepted.
    if (eng::OpenUrl(url) != openable) std::abort();
    eng::ClearOpenedUrls();

    const std::string logged = PromotionServer::ForLog(url);
    if (!Clean(logged) || logged.size() > 203) std::abort();
    if (!CleanLog()) std::abort();
    eng::Log::ClearCaptured();
    return 0;
}

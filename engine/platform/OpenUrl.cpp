/*
 * Checks each link against a short list of schemes before it leaves the game, then hands it to the
 * system opener or, in headless runs, appends it to a list that callers can read and clear.
 * Refusals are logged through UrlForLog, which keeps long links and control characters out of the
 * log.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/UrlScheme.h"
#include "engine/platform/SystemUrlOpener.h"

namespace eng {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

} // namespace

// The link as it may appear in a log line: shortened, control characters shown as '?'.
std::string UrlForLog(std::string_view url) {
    std::string s(url.substr(0, 200));
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return url.size() > 200 ? s + "..." : s;
}

// True means refused, the reverse of IsOpenableUrl, so callers stop on true.
bool RefuseUnopenableUrl(std::string_view url) {
    if (IsOpenableUrl(url)) return false;
    Log::Warning("refused to open a link that is not https, http or a store link: " + UrlForLog(url));
    return true;
}

bool IsOpenableUrl(std::string_view url) {
    if (UrlHasControlOrSpace(url)) return false;
    const std::string scheme = UrlScheme(url);
    if (url.size() <= scheme.size() + 3) return false; // nothing after "://"
    return scheme == "https" || scheme == "http" || scheme == "market" || scheme == "itms-apps" ||
           scheme == "itms-services";
}

bool OpenUrl(const std::string& url) {
    if (RefuseUnopenableUrl(url)) return false;
    // Checked after the refusal, so the record holds only links that would have been opened.
    if (Engine::Options().headless) {
        Log::Info("open link (headless, recorded): " + UrlForLog(url));
        Opened().push_back(url);
        return true;
    }
    return OpenWithSystem(url);
}

const std::vector<std::string>& OpenedUrls() {
    return Opened();
}

void ClearOpenedUrls() {
    Opened().clear();
}

} // namespace eng

/*
 * Turns what a transfer brought back into a final WebResponse, setting the result and, on failure,
 * the error text. Refusing an oversized reply or ending an unfinished one also drops the body.
 * Failures are then logged, each on its own line unless the server was unreachable.
 */
#include "engine/net/WebReply.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

long ReplyCap(WebRequestKind kind) {
    return kind == WebRequestKind::Picture ? WebRequest::kMaxPictureBytes : WebRequest::kMaxTextBytes;
}

void RefuseOversized(WebResponse& r, long cap) {
    r.result = WebResult::DataError;
    r.body.clear();
    r.error = "reply larger than " + std::to_string(cap) + " bytes, refused";
}

// The status is judged before the kind, so the page sent with a 404 never reaches the picture
// decoder. Its body stays in the response.
void AcceptReply(WebResponse& r, WebRequestKind kind) {
    if (r.status < 200 || r.status >= 300) {
        r.result = WebResult::ProtocolError;
        r.error = "HTTP status " + std::to_string(r.status);
        return;
    }
    if (kind == WebRequestKind::Picture) {
        // Decode writes its reason straight into r.error; the null picture is what marks the
        // failure.
        r.picture = WebPicture::Decode(r.body, r.error);
        r.result = r.picture ? WebResult::Success : WebResult::DataError;
        return;
    }
    r.result = WebResult::Success;
}

void EndUnfinished(WebResponse& r) {
    r.result = WebResult::ConnectionError;
    r.body.clear();
    r.error = "shut down before the reply arrived";
}

namespace {

std::string Shortened(const std::string& text) {
    return text.size() <= 200 ? text : text.substr(0, 200) + "...";
}

} // namespace

std::string ServerOf(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t from = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = url.find_first_of("/?#", from);
    return url.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

void LogFailure(const std::string& url, const WebResponse& r) {
    if (!r.unreachable) {
        Log::Warning("web request failed: " + Shortened(url) + ": " + r.error);
        return;
    }
    // A machine without network is no fault of the game's: one line per server and run.
    static std::vector<std::string> reported; // main thread only, like every delivery
    // Keyed by server, so another path on the same host and port adds no second line.
    const std::string server = Shortened(ServerOf(url));
    if (std::find(reported.begin(), reported.end(), server) != reported.end()) return;
    reported.push_back(server);
    Log::Info("web: cannot reach " + server + " (" + r.error + "); going on without it");
}

} // namespace eng

#include "engine/net/WebReply.h"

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

void AcceptReply(WebResponse& r, WebRequestKind kind) {
    if (r.status < 200 || r.status >= 300) {
        r.result = WebResult::ProtocolError;
        r.error = "HTTP status " + std::to_string(r.status);
        return;
    }
    if (kind == WebRequestKind::Picture) {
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

void LogFailure(const std::string& url, const WebResponse& r) {
    const std::string shown = url.size() <= 200 ? url : url.substr(0, 200) + "...";
    Log::Warning("web request failed: " + shown + ": " + r.error);
}

} // namespace eng

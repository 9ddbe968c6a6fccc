/*
 * Starts a web GET by copying the link and the current settings into a transfer for the client,
 * while the returned handle keeps only the shared state. Settings are read anew for each request,
 * so a change affects later requests and not those already started.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/UrlScheme.h"
#include "engine/net/WebClient.h"

namespace eng {
namespace {

// Settings hold seconds, transfers milliseconds: 0.25 gives 250, while 0.0004 truncates to 0 and
// is raised to 1.
long Milliseconds(const char* key, double fallbackSeconds) {
    const double seconds = Settings::GetNumber(key, fallbackSeconds);
    // A zero or negative value would mean "no time-out" to libcurl; never allow that.
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

} // namespace

WebRequest WebRequest::Get(const std::string& url) {
    return Start(url, WebRequestKind::Text);
}

WebRequest WebRequest::GetPicture(const std::string& url) {
    return Start(url, WebRequestKind::Picture);
}

WebRequest WebRequest::Start(const std::string& url, WebRequestKind kind) {
    auto state = std::make_shared<WebRequestState>();
    state->kind = kind;
    state->response.url = url;
    auto t = std::make_unique<WebTransfer>();
    t->state = state;
    t->kind = kind;
    t->url = url;
    t->response.url = url;
    t->allowHttp = Settings::GetBool("net.allowHttp", false);
    t->extraCaFile = Settings::GetString("net.extraCaFile", "");
    t->connectTimeoutMs = Milliseconds("net.connectTimeout", 5);
    t->timeoutMs = Milliseconds("net.timeout", 15);
    const std::string reason = FetchRefusal(url, t->allowHttp);
    // A refused link is still submitted, with its result already set on the transfer; the shared
    // state is not touched here.
    if (!reason.empty()) {
        t->response.result = WebResult::Refused;
        t->response.error = reason;
    }
    WebClient::Instance().Submit(std::move(t));
    return WebRequest(std::move(state));
}

void WebRequest::await_suspend(RoutineHandle h) const {
    h.promise().wait = WaitKind::Until;
    // The predicate holds its own share of the state, so the wait stays valid after the awaited
    // handle is gone.
    h.promise().predicate = [state = _state] { return state->done; };
}

} // namespace eng

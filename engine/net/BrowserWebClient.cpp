// Web requests in a browser: the browser's own fetching (emscripten's Fetch API), with the same link
// rules, size caps, time-outs and reply checks as the libcurl client. The browser verifies certificates
// against its own trust store and follows redirects itself. Everything runs on the main thread: replies
// arrive between frames and are handed over by DeliverFinished like those of the desktop worker.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "engine/net/UrlScheme.h"
#include "engine/net/WebClient.h"
#include "engine/net/WebReply.h"

namespace eng {
namespace {

void Complete(WebTransfer& t, const emscripten_fetch_t* fetch, bool succeeded) {
    WebResponse& r = t.response;
    r.status = fetch->status;
    const long cap = ReplyCap(t.kind);
    if (succeeded && fetch->numBytes > static_cast<uint64_t>(cap)) {
        RefuseOversized(r, cap);
        return;
    }
    if (r.status == 0) {
        r.result = WebResult::ConnectionError;
        r.body.clear();
        r.error =
            std::string("no reply (") + (fetch->statusText[0] ? fetch->statusText : "network error") + ")";
        return;
    }
    if (r.status >= 200 && r.status < 300) r.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    AcceptReply(r, t.kind);
}

} // namespace

// In flight: _incoming holds the transfers the browser is fetching, in the order they were sent.
struct BrowserFetchDone {
    static void Finish(emscripten_fetch_t* fetch, bool succeeded) {
        WebClient& client = WebClient::Instance();
        auto* raw = static_cast<WebTransfer*>(fetch->userData);
        auto it = std::find_if(client._incoming.begin(), client._incoming.end(),
                               [raw](const auto& t) { return t.get() == raw; });
        if (it != client._incoming.end()) {
            Complete(**it, fetch, succeeded);
            client._finished.push_back(std::move(*it));
            client._incoming.erase(it);
        }
        emscripten_fetch_close(fetch);
    }
    static void Succeeded(emscripten_fetch_t* fetch) { Finish(fetch, true); }
    static void Failed(emscripten_fetch_t* fetch) { Finish(fetch, false); }
};

void WebClient::Submit(std::unique_ptr<WebTransfer> transfer) {
    ++_pending;
    if (transfer->response.result != WebResult::InProgress) {
        _finished.push_back(std::move(transfer));
        return;
    }
    const std::string scheme = UrlScheme(transfer->url);
    if (!(scheme == "https" || (transfer->allowHttp && scheme == "http"))) {
        transfer->response.result = WebResult::ConnectionError;
        transfer->response.error = "protocol \"" + scheme + "\" not allowed";
        _finished.push_back(std::move(transfer));
        return;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(transfer->timeoutMs);
    attr.userData = transfer.get();
    attr.onsuccess = BrowserFetchDone::Succeeded;
    attr.onerror = BrowserFetchDone::Failed;
    _incoming.push_back(std::move(transfer));
    emscripten_fetch(&attr, _incoming.back()->url.c_str());
}

void WebClient::Shutdown() {
    // The browser keeps fetching what is in flight; its answers find no transfer and are dropped.
    for (auto& t : _incoming) {
        EndUnfinished(t->response);
        _finished.push_back(std::move(t));
    }
    _incoming.clear();
}

} // namespace eng

// What the web client does the same on every platform: the one instance, and handing finished transfers
// to their requests on the main thread. Sending and the worker are per platform (CurlWebClient.cpp,
// BrowserWebClient.cpp).
#include "engine/net/WebClient.h"

#include "engine/net/WebReply.h"

namespace eng {

WebClient& WebClient::Instance() {
    static WebClient client;
    return client;
}

WebClient::~WebClient() {
    Shutdown();
}

void WebClient::DeliverFinished() {
    std::vector<std::unique_ptr<WebTransfer>> done;
    {
        std::lock_guard lock(_mutex);
        if (_finished.empty()) return;
        done.swap(_finished);
        _pending -= done.size();
    }
    for (auto& t : done) {
        if (!t->response.Ok()) LogFailure(t->url, t->response);
        t->state->response = std::move(t->response);
        t->state->done = true;
    }
}

size_t WebClient::Pending() const {
    std::lock_guard lock(_mutex);
    return _pending;
}

} // namespace eng

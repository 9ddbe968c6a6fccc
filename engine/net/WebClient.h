#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"

namespace eng {

/// One transfer as the worker sees it: its own copies of everything it needs, so the worker never
/// touches the request state that the main thread reads.
struct WebTransfer {
    std::shared_ptr<WebRequestState> state; // touched on the main thread only
    WebRequestKind kind = WebRequestKind::Text;
    std::string url;
    bool allowHttp = false;
    std::string extraCaFile;
    long connectTimeoutMs = 5000;
    long timeoutMs = 15000;
    WebResponse response; // filled by the worker
};

/// The worker thread that runs every web request (one libcurl multi handle, many transfers at once),
/// and the queue through which finished requests come back to the main thread (CurlWebClient.cpp). In a
/// browser the browser fetches and there is no worker (BrowserWebClient.cpp). What both share is in
/// WebClient.cpp.
class WebClient {
public:
    static WebClient& Instance();
    ~WebClient();

    /// Queues a transfer; starts the worker on first use. Main thread.
    void Submit(std::unique_ptr<WebTransfer> transfer);
    /// Hands finished transfers to their requests. Main thread, once a frame (the net engine system).
    void DeliverFinished();
    /// Stops the worker and joins it. Transfers still running end as failed ("shut down") and are
    /// delivered by the next DeliverFinished. A later Submit starts a new worker.
    void Shutdown();
    /// Number of transfers submitted and not yet delivered.
    size_t Pending() const;

private:
    friend struct BrowserFetchDone;
    WebClient() = default;
    void Run();

    mutable std::mutex _mutex;
    std::vector<std::unique_ptr<WebTransfer>> _incoming;
    std::vector<std::unique_ptr<WebTransfer>> _finished;
    size_t _pending = 0;
    bool _stop = false;
    void* _multi = nullptr; // CURLM*, created with the worker
    std::thread _worker;
};

} // namespace eng

/*
 * Runs web requests with libcurl on one worker thread, started by the first transfer that needs
 * it. Submit queues a transfer in _incoming and wakes the worker; Run hands it to libcurl,
 * Complete writes its outcome, and it ends in _finished, where refused transfers go directly. Both
 * lists and the stop flag are shared under _mutex, while the easy handles stay on the worker.
 * Shutdown stops and joins the worker, which first moves whatever is unfinished to _finished as
 * well.
 */
#include "engine/net/WebClient.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebReply.h"

namespace eng {
namespace {

// One transfer on the worker, with the libcurl handle and what its callbacks fill.
struct Active {
    std::unique_ptr<WebTransfer> transfer;
    CURL* easy = nullptr;
    long cap = 0;
    // Lets Complete tell a stop made by WriteBody from other write errors.
    bool overflow = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* a = static_cast<Active*>(user);
    const size_t n = size * count;
    std::string& body = a->transfer->response.body;
    // Exactly cap bytes still fit: with a cap of 1000 and 900 held, 100 more are taken but 101 are
    // refused.
    if (body.size() + n > static_cast<size_t>(a->cap)) {
        a->overflow = true;
        return 0; // makes libcurl stop with a write error
    }
    body.append(data, n);
    return n;
}

// Adds the extra CA file to the store libcurl has already filled from the system's CA bundle.
CURLcode AddExtraCa(CURL*, void* sslCtx, void* user) {
    const auto* a = static_cast<const Active*>(user);
    // The cast holds only while libcurl's TLS library is OpenSSL.
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslCtx));
    // A file that cannot be loaded fails the connection, so the request does not go on without it.
    if (!store || X509_STORE_load_file(store, a->transfer->extraCaFile.c_str()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

bool Configure(const CurlLibrary& c, Active& a) {
    WebTransfer& t = *a.transfer;
    a.easy = c.easy_init();
    if (!a.easy) return false;
    a.cap = ReplyCap(t.kind);
    const char* protocols = t.allowHttp ? "http,https" : "https";
    CURL* e = a.easy;
    c.easy_setopt(e, CURLOPT_URL, t.url.c_str());
    c.easy_setopt(e, CURLOPT_HTTPGET, 1L);
    c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    // libcurl keeps a separate list for redirects; with only the one above, an https address could
    // still lead on to http.
    c.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    c.easy_setopt(e, CURLOPT_MAXREDIRS, WebRequest::kMaxRedirects);
    c.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    c.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    c.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.connectTimeoutMs);
    c.easy_setopt(e, CURLOPT_TIMEOUT_MS, t.timeoutMs);
    // Refuses a reply by its announced length; WriteBody counts the bytes of one that announces
    // none.
    c.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(a.cap));
    // Keeps libcurl from using signals for time-outs, which do not suit a worker thread.
    c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(e, CURLOPT_USERAGENT, "DiggerGarage");
    c.easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    c.easy_setopt(e, CURLOPT_WRITEDATA, &a);
    c.easy_setopt(e, CURLOPT_ERRORBUFFER, a.errorText);
    c.easy_setopt(e, CURLOPT_PRIVATE, &a);
    if (!t.extraCaFile.empty()) {
        // A cached CA store would be shared between transfers; the extra file must go into a fresh one.
        c.easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        c.easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        c.easy_setopt(e, CURLOPT_SSL_CTX_DATA, &a);
    }
    return true;
}

void Complete(const CurlLibrary& c, Active& a, CURLcode code) {
    WebResponse& r = a.transfer->response;
    c.easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &r.status);
    // Tested first, because a stop by WriteBody arrives as a write error and would otherwise be
    // reported as a connection failure.
    if (a.overflow || code == CURLE_FILESIZE_EXCEEDED) {
        RefuseOversized(r, a.cap);
        return;
    }
    if (code != CURLE_OK) {
        r.result = WebResult::ConnectionError;
        // Part of the reply may have arrived before the failure.
        r.body.clear();
        r.error = c.easy_strerror(code);
        if (a.errorText[0]) r.error += std::string(": ") + a.errorText;
        r.unreachable = code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
                        code == CURLE_COULDNT_CONNECT;
        return;
    }
    AcceptReply(r, a.transfer->kind);
}

} // namespace

void WebClient::Submit(std::unique_ptr<WebTransfer> transfer) {
    std::unique_lock lock(_mutex);
    ++_pending;
    if (transfer->response.result != WebResult::InProgress) {
        // Decided before sending (refused): no worker needed, handed over like any other result.
        _finished.push_back(std::move(transfer));
        return;
    }
    if (!_worker.joinable()) {
        const CurlLibrary* curl = Curl();
        _multi = curl ? curl->multi_init() : nullptr;
        if (!_multi) {
            transfer->response.result = WebResult::ConnectionError;
            transfer->response.error = "the web client could not start (libcurl)";
            _finished.push_back(std::move(transfer));
            return;
        }
        _stop = false;
        // The new thread waits at its first lock until Submit releases the mutex, and by then the
        // transfer is in _incoming.
        _worker = std::thread([this] { Run(); });
    }
    _incoming.push_back(std::move(transfer));
    // Unlocked first, since the woken worker wants the mutex at once. A wake-up sent while the
    // worker is not polling is not lost: its next poll returns immediately.
    lock.unlock();
    Curl()->multi_wakeup(static_cast<CURLM*>(_multi));
}

void WebClient::Run() {
    const CurlLibrary& c = *Curl();
    CURLM* multi = static_cast<CURLM*>(_multi);
    // libcurl holds pointers to each Active, so they are allocated one by one and stay in place
    // when the vector grows or erases.
    std::vector<std::unique_ptr<Active>> active;
    auto finish = [this](std::unique_ptr<WebTransfer> t) {
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(t));
    };
    for (;;) {
        std::vector<std::unique_ptr<WebTransfer>> fresh;
        {
            std::lock_guard lock(_mutex);
            if (_stop) break;
            // Taking the whole list at once lets the transfers be configured without holding the
            // mutex.
            fresh.swap(_incoming);
        }
        for (auto& t : fresh) {
            auto a = std::make_unique<Active>();
            a->transfer = std::move(t);
            if (!Configure(c, *a) || c.multi_add_handle(multi, a->easy) != CURLM_OK) {
                if (a->easy) c.easy_cleanup(a->easy);
                a->transfer->response.result = WebResult::ConnectionError;
                a->transfer->response.error = "could not start the transfer (libcurl)";
                finish(std::move(a->transfer));
                continue;
            }
            active.push_back(std::move(a));
        }
        int running = 0;
        c.multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = c.multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active.begin(), active.end(),
                                   [&](auto& a) { return a->easy == msg->easy_handle; });
            if (it == active.end()) continue;
            Active& a = **it;
            // The message is read before its handle is removed, as it does not survive that. The
            // handle is cleaned up before the Active is erased, because it points into it.
            Complete(c, a, msg->data.result);
            c.multi_remove_handle(multi, a.easy);
            c.easy_cleanup(a.easy);
            finish(std::move(a.transfer));
            active.erase(it);
        }
        // Sleeps until a socket has work, a wake-up comes or a second has passed, even with no
        // transfer running.
        c.multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& a : active) {
        c.multi_remove_handle(multi, a->easy);
        c.easy_cleanup(a->easy);
        EndUnfinished(a->transfer->response);
        finish(std::move(a->transfer));
    }
    // Catches transfers queued after the last swap. They are pushed directly, because finish would
    // lock the mutex again.
    std::lock_guard lock(_mutex);
    for (auto& t : _incoming) {
        EndUnfinished(t->response);
        _finished.push_back(std::move(t));
    }
    _incoming.clear();
}

void WebClient::Shutdown() {
    {
        std::lock_guard lock(_mutex);
        if (!_worker.joinable()) return;
        _stop = true;
    }
    const CurlLibrary& c = *Curl(); // a running worker means libcurl is open
    c.multi_wakeup(static_cast<CURLM*>(_multi));
    // Joined without the mutex, which the worker needs to see _stop and hand over its leftovers.
    // The multi handle is freed only after that.
    _worker.join();
    c.multi_cleanup(static_cast<CURLM*>(_multi));
    _multi = nullptr;
}

} // namespace eng

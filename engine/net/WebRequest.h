#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/net/WebResponse.h"

namespace eng {

/// What a request fetches: a text reply, or a picture decoded on the worker.
enum class WebRequestKind { Text, Picture };

/// The state one request shares between its handles and the web client. Main thread only.
struct WebRequestState {
    WebRequestKind kind = WebRequestKind::Text;
    bool done = false;
    WebResponse response;
};

/// A web GET started at once on the web client's worker thread. Copies refer to the same request; the
/// request runs to its end even when every handle is gone. The result is handed over on the main thread
/// at the start of a frame, so IsDone() never changes in the middle of a frame's game code.
///
/// In a routine: `auto req = WebRequest::Get(url); co_await req; if (req.Response().Ok()) ...`.
///
/// Only https links are fetched (http too when the setting "net.allowHttp" is true); TLS peer and host
/// are verified against the system's CA store plus the file named by "net.extraCaFile"; at most 3
/// redirects; bodies up to 1 MiB (pictures 4 MiB); connect time-out "net.connectTimeout" (5 s) and total
/// time-out "net.timeout" (15 s).
class WebRequest {
public:
    /// Starts fetching `url` as text.
    static WebRequest Get(const std::string& url);
    /// Starts fetching `url` as a picture (decoded with SDL_image into Response().picture).
    static WebRequest GetPicture(const std::string& url);

    /// True once the result has been handed to the main thread.
    bool IsDone() const { return _state->done; }
    /// The result; its `result` is InProgress until IsDone(). The reference lives as long as a handle to
    /// this request does: copy what you need from it before the last handle goes.
    const WebResponse& Response() const { return _state->response; }

    /// `co_await request` resumes the routine in the first routine phase after the result arrived.
    bool await_ready() const noexcept { return _state->done; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}

    /// Body cap of text replies and of picture replies, in bytes.
    static constexpr long kMaxTextBytes = 1L << 20;
    static constexpr long kMaxPictureBytes = 4L << 20;
    static constexpr long kMaxRedirects = 3;

private:
    static WebRequest Start(const std::string& url, WebRequestKind kind);
    explicit WebRequest(std::shared_ptr<WebRequestState> state) : _state(std::move(state)) {}
    std::shared_ptr<WebRequestState> _state;
};

} // namespace eng

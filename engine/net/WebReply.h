#pragma once
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/net/WebResponse.h"

namespace eng {

// The reply checks every web client applies, whoever did the fetching (libcurl or the browser).

/// The most bytes a reply of this kind may have.
long ReplyCap(WebRequestKind kind);
/// Marks a reply refused for being larger than cap; its body is dropped.
void RefuseOversized(WebResponse& r, long cap);
/// A reply that arrived whole, its status set: an HTTP error status fails it, a picture is decoded.
void AcceptReply(WebResponse& r, WebRequestKind kind);
/// A transfer still running when its client shut down.
void EndUnfinished(WebResponse& r);
/// The server part of a link: "https://host:port/path" gives "host:port".
std::string ServerOf(const std::string& url);
/// The one log line of a failed request, naming its address (cut to a sensible length). A server that
/// cannot be reached at all (no network, nothing listening) is an info line, once per server and run.
void LogFailure(const std::string& url, const WebResponse& r);

} // namespace eng

#pragma once
#include <memory>
#include <string>

#include "engine/net/WebPicture.h"

namespace eng {

/// How a web request ended.
enum class WebResult {
    InProgress,      // not finished yet
    Success,         // a 2xx reply arrived in full (and, for pictures, decoded)
    Refused,         // the link was not allowed (scheme, form); nothing was sent
    ConnectionError, // no usable reply: name lookup, connection, TLS verification, time-out, redirects
    ProtocolError,   // the server answered with an HTTP error status (4xx, 5xx)
    DataError,       // the reply was too large, or a picture could not be decoded
};

/// The outcome of a finished web request. A failure is a value like any other, never an exception.
struct WebResponse {
    WebResult result = WebResult::InProgress;
    long status = 0;  // HTTP status of the last reply; 0 when none arrived
    std::string body; // the reply body (raw bytes for pictures); empty when refused, unreachable or too large
    std::string error; // why it failed; empty on success
    bool unreachable = false; // the server's name could not be looked up or nothing answered on its port
    std::string url;   // the link asked for
    /// The decoded picture of a successful GetPicture request, else null. Shared: keep it as long as needed.
    std::shared_ptr<WebPicture> picture;

    /// True when the request succeeded.
    bool Ok() const { return result == WebResult::Success; }
};

} // namespace eng

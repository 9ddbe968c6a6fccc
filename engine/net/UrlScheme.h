#pragma once
#include <string>
#include <string_view>

namespace eng {

/// The lower-case scheme of `url` ("https" for "HTTPS://host/..."), or an empty text when the link has
/// no well-formed scheme followed by "://".
std::string UrlScheme(std::string_view url);

/// True when `url` holds a control character or a space anywhere. Such links are refused: they are never
/// what a server or an author meant, and they confuse the tools a link is handed to.
bool UrlHasControlOrSpace(std::string_view url);

/// Why `url` may not be fetched by a web request (only https, and http when `allowHttp`; no spaces or
/// control characters), or an empty text when it may.
std::string FetchRefusal(std::string_view url, bool allowHttp);

} // namespace eng

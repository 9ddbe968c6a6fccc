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

} // namespace eng

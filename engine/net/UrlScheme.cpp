/*
 * Vets a link by its text alone: the scheme is cut out in lower case and a refusal reason is
 * worked out from it, where an empty reason means the link may be fetched.
 */
#include "engine/net/UrlScheme.h"

#include <cctype>

namespace eng {

std::string UrlScheme(std::string_view url) {
    const size_t end = url.find("://");
    if (end == std::string_view::npos || end == 0) return "";
    std::string scheme;
    scheme.reserve(end);
    for (size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return "";
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    return scheme;
}

bool UrlHasControlOrSpace(std::string_view url) {
    for (char ch : url) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return true;
    }
    return false;
}

std::string FetchRefusal(std::string_view url, bool allowHttp) {
    if (UrlHasControlOrSpace(url)) return "the link holds spaces or control characters";
    const std::string scheme = UrlScheme(url);
    if (scheme == "https") return "";
    if (scheme == "http" && allowHttp) return "";
    if (scheme == "http") return "plain http is not allowed (only https)";
    return "only https links are fetched";
}

} // namespace eng

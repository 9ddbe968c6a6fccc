#pragma once
#include <string>
#include <vector>

namespace eng {

/// What an ad load asks for. The game sends the default request: no targeting at all.
struct AdRequest {
    std::vector<std::string> keywords; // targeting keywords; empty in the default request
};

} // namespace eng

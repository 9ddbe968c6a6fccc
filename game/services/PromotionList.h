#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// One usable entry of the promotion server's list of games: the link opened on a tap and the icon's
/// address.
struct PromotionEntry {
    std::string link;
    std::string icon;
};

/// The "data" list of a list reply shown on `items` grid items, or null (one log line) when the reply has
/// none. A list shorter than the grid is logged once.
const nlohmann::json* PromotionListOf(const nlohmann::json& reply, size_t items);

/// Entry `i` of the list when it can be used: an object with a text "url" that may be opened and a text
/// "icon" at an allowed address. Otherwise nothing, with one log line naming the entry and why.
std::optional<PromotionEntry> ReadPromotionEntry(const nlohmann::json& entry, size_t i);

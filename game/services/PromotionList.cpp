/*
 * Picks usable entries out of a parsed reply in two steps: PromotionListOf finds the list once,
 * then ReadPromotionEntry checks one element at a time, so a bad element costs only its own item.
 * Types are tested before values are read, so a reply of the wrong shape leads to a log line and
 * not to an exception.
 */
#include "game/services/PromotionList.h"

#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "game/services/PromotionServer.h"

// The result points into `reply` and is valid only while that document lives unchanged.
const nlohmann::json* PromotionListOf(const nlohmann::json& reply, size_t items) {
    const nlohmann::json* list = nullptr;
    if (reply.is_object())
        if (auto it = reply.find("data"); it != reply.end() && it->is_array()) list = &*it;
    if (!list) {
        eng::Log::Warning("promotion list: the reply has no \"data\" list; the grid stays hidden");
        return nullptr;
    }
    if (list->size() < items)
        eng::Log::Warning("promotion list: " + std::to_string(list->size()) + " games for " +
                          std::to_string(items) + " grid items; the items after the last stay hidden");
    return list;
}

std::optional<PromotionEntry> ReadPromotionEntry(const nlohmann::json& entry, size_t i) {
    const std::string where = "promotion list: entry " + std::to_string(i);
    auto url = entry.is_object() ? entry.find("url") : entry.end();
    auto icon = entry.is_object() ? entry.find("icon") : entry.end();
    // The order of the tests matters: an iterator is compared with end() before it is
    // dereferenced.
    if (!entry.is_object() || url == entry.end() || !url->is_string() || icon == entry.end() ||
        !icon->is_string()) {
        eng::Log::Warning(where + " lacks a text \"url\" or \"icon\"; its item stays hidden");
        return std::nullopt;
    }
    const std::string& link = url->get_ref<const std::string&>();
    const std::string& iconUrl = icon->get_ref<const std::string&>();
    if (!eng::IsOpenableUrl(link)) {
        eng::Log::Warning(where +
                          ": link not allowed, its item stays hidden: " + PromotionServer::ForLog(link));
        return std::nullopt;
    }
    if (!PromotionServer::IsAllowedIcon(iconUrl)) {
        eng::Log::Warning(
            where + ": icon address not allowed, its item stays hidden: " + PromotionServer::ForLog(iconUrl));
        return std::nullopt;
    }
    // Copies both texts, so the entry may outlive the reply.
    return PromotionEntry{link, iconUrl};
}

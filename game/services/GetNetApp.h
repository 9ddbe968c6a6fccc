#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/NetApp.h"

/// The list loader of the cross-promotion grid: fetches the list of promoted games from the promotion
/// server and gives item i of `apps` entry i's link and icon. Entries that cannot be used (the list is
/// shorter than the grid, a member is missing or not a text, a link or icon address of a scheme not
/// allowed, an icon that is not a picture) leave their item hidden and without a click action, with one
/// log line; the rest of the grid and the game go on.
class GetNetApp : public eng::Component {
public:
    /// The grid's items in display order; item i shows list entry i.
    std::vector<eng::Handle<NetApp>> apps;
    /// The last list reply (null until one has been read).
    nlohmann::json date;

    /// Starts the list request (the grid starts it once it has its items).
    void GetApp();
    /// The list address: "/recom/s2/" and the store application identifier on iOS, "/recom/s3?id=" and
    /// the bundle identifier elsewhere, on the promotion server.
    static std::string ListUrl();

private:
    eng::Routine GetGames();
    eng::Routine GetSprite(size_t i, std::string iconUrl, std::string link);
    void UseList(const nlohmann::json& list);
};

/*
 * Loads the promotion grid in two stages: one request for the list, then a separate icon request
 * for each usable entry, so a slow or failed icon does not hold up the others. GetApp starts
 * GetGames, which stores the reply and passes it to UseList, and UseList starts the GetSprite
 * routines. The index i ties an entry to its item through both stages, so the order of `apps` must
 * not change while requests are running.
 */
#include "game/services/GetNetApp.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "game/services/PromotionList.h"
#include "game/services/PromotionServer.h"
#include "game/services/WebPictureTexture.h"

DG_REGISTER_COMPONENT(GetNetApp);

std::string GetNetApp::ListUrl() {
    if (eng::Platform::platform() == eng::RuntimePlatform::IPhonePlayer)
        return PromotionServer::Url("/recom/s2/" + eng::Settings::GetString("storeIds.ios"));
    return PromotionServer::Url("/recom/s3?id=" + eng::Settings::GetString("bundleId"));
}

void GetNetApp::GetApp() {
    StartCoroutine(GetGames());
}

eng::Routine GetNetApp::GetGames() {
    const std::string url = ListUrl();
    auto request = eng::WebRequest::Get(url);
    co_await request;
    const eng::WebResponse& response = request.Response();
    if (!response.Ok()) {
        // The web layer has logged the failure itself.
        eng::Log::Info("promotion list: no reply to use; the grid stays hidden");
        co_return;
    }
    // With the last argument false, bad JSON gives a discarded value instead of an exception.
    nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    if (reply.is_discarded()) {
        eng::Log::Warning("promotion list: the reply from " + url + " is not JSON; the grid stays hidden");
        co_return;
    }
    date = std::move(reply);
    UseList(date);
}

void GetNetApp::UseList(const nlohmann::json& reply) {
    const nlohmann::json* list = PromotionListOf(reply, apps.size());
    if (!list) return;
    // Stops at the shorter of the two lists: 5 items and 3 entries give i = 0, 1 and 2. A skipped
    // entry leaves a gap and later entries do not move up.
    for (size_t i = 0; i < apps.size() && i < list->size(); ++i) {
        std::optional<PromotionEntry> entry = ReadPromotionEntry((*list)[i], i);
        if (!entry) continue;
        NetApp* app = apps[i].Live();
        if (!app) continue;
        eng::Log::Info("urllll=" + PromotionServer::ForLog(entry->link));
        // The strings are moved into the routine's by-value parameters, because `entry` is gone
        // before the download ends.
        StartCoroutine(GetSprite(i, std::move(entry->icon), std::move(entry->link)));
    }
}

// The click action is added with the icon: an item whose icon never came stays hidden and inert, whatever
// its template lets the pointer hit.
eng::Routine GetNetApp::GetSprite(size_t i, std::string iconUrl, std::string link) {
    auto request = eng::WebRequest::GetPicture(iconUrl);
    co_await request;
    const eng::WebResponse& response = request.Response();
    if (!response.Ok() || !response.picture) {
        // The web layer has logged the failure itself.
        eng::Log::Info("promotion icon " + std::to_string(i) + " stays hidden");
        co_return;
    }
    // Looked up again after the wait, since the item may have been destroyed during the download.
    NetApp* app = i < apps.size() ? apps[i].Live() : nullptr;
    if (!app) co_return;
    app->SetClick(link);
    app->SetTexture(MakeWebPictureTexture(*response.picture, "promotion icon " + std::to_string(i)));
}

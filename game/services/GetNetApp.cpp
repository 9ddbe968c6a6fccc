#include "game/services/GetNetApp.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Platform.h"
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
    nlohmann::json reply = nlohmann::json::parse(response.body, nullptr, false);
    if (reply.is_discarded()) {
        eng::Log::Warning("promotion list: the reply from " + url + " is not JSON; the grid stays hidden");
        co_return;
    }
    date = std::move(reply);
    UseList(date);
}

void GetNetApp::UseList(const nlohmann::json& reply) {
    const nlohmann::json* list = nullptr;
    if (reply.is_object())
        if (auto it = reply.find("data"); it != reply.end() && it->is_array()) list = &*it;
    if (!list) {
        eng::Log::Warning("promotion list: the reply has no \"data\" list; the grid stays hidden");
        return;
    }
    if (list->size() < apps.size())
        eng::Log::Warning("promotion list: " + std::to_string(list->size()) + " games for " +
                          std::to_string(apps.size()) + " grid items; the items after the last stay hidden");
    for (size_t i = 0; i < apps.size() && i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = "promotion list: entry " + std::to_string(i);
        auto url = entry.is_object() ? entry.find("url") : entry.end();
        auto icon = entry.is_object() ? entry.find("icon") : entry.end();
        if (!entry.is_object() || url == entry.end() || !url->is_string() || icon == entry.end() ||
            !icon->is_string()) {
            eng::Log::Warning(where + " lacks a text \"url\" or \"icon\"; its item stays hidden");
            continue;
        }
        const std::string& link = url->get_ref<const std::string&>();
        const std::string& iconUrl = icon->get_ref<const std::string&>();
        if (!eng::IsOpenableUrl(link)) {
            eng::Log::Warning(where +
                              ": link not allowed, its item stays hidden: " + PromotionServer::ForLog(link));
            continue;
        }
        if (!PromotionServer::IsAllowedIcon(iconUrl)) {
            eng::Log::Warning(where + ": icon address not allowed, its item stays hidden: " +
                              PromotionServer::ForLog(iconUrl));
            continue;
        }
        NetApp* app = apps[i].Live();
        if (!app) continue;
        eng::Log::Info("urllll=" + PromotionServer::ForLog(link));
        StartCoroutine(GetSprite(i, iconUrl, link));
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
    NetApp* app = i < apps.size() ? apps[i].Live() : nullptr;
    if (!app) co_return;
    app->SetClick(link);
    app->SetTexture(MakeWebPictureTexture(*response.picture, "promotion icon " + std::to_string(i)));
}

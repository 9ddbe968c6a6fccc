/*
 * Reduces the server's reply to one yes or no and applies it to the promotion block and to
 * AdManager::showRecommend. GetAdNum does the waiting and the applying, while ReadReply decides
 * from its two arguments and changes nothing but the log. An empty result differs from false:
 * empty leaves both settings as they were, false switches promotion off.
 */
#include "game/services/RemoteAdConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "game/services/AdManager.h"
#include "game/services/PromotionServer.h"

eng::Routine RemoteAdConfig::GetAdNum(eng::Handle<eng::GameObject> recommend) {
    const std::string url = PromotionServer::Url(kPath);
    auto request = eng::WebRequest::Get(url);
    co_await request;
    const eng::WebResponse& response = request.Response();
    if (!response.Ok()) {
        // The web layer has logged the failure itself.
        eng::Log::Info("ad configuration: no reply to use, nothing changed");
        co_return;
    }
    const std::optional<bool> on = ReadReply(response.body, eng::Platform::AppVersion());
    if (!on) co_return;
    // The block may have been destroyed during the request; the flag below is set even then.
    if (eng::GameObject* block = recommend.Live()) block->SetActive(*on);
    AdManager::Instance()->showRecommend = *on;
}

std::optional<bool> RemoteAdConfig::ReadReply(const std::string& body, const std::string& appVersion) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    auto unusable = [](const std::string& why) -> std::optional<bool> {
        eng::Log::Warning("ad configuration: reply ignored, " + why);
        return std::nullopt;
    };
    if (reply.is_discarded()) return unusable("it is not JSON");
    if (!reply.is_object()) return unusable("it is not a JSON object");
    const auto code = reply.find("code");
    // Unsigned values pass this test as well, but 200.0 is a floating-point number and is refused.
    if (code == reply.end() || !code->is_number_integer())
        return unusable("\"code\" is missing or not an integer");
    const auto data = reply.find("data");
    if (data == reply.end() || !data->is_object()) return unusable("\"data\" is missing or not an object");
    const auto version = data->find("version");
    if (version == data->end() || !version->is_string())
        return unusable("\"data\".\"version\" is missing or not a text");
    const auto adNumber = data->find("adNumber");
    if (adNumber == data->end() || !adNumber->is_number_integer())
        return unusable("\"data\".\"adNumber\" is missing or not an integer");

    // Refers to the string inside `reply` without copying it, which holds because `reply` lives to
    // the end of the function.
    const std::string& remoteVersion = version->get_ref<const std::string&>();
    // Unsigned JSON integers too large for int64 compare as "not 0", as any non-zero number does.
    const bool adNumberZero =
        adNumber->is_number_unsigned() ? adNumber->get<uint64_t>() == 0 : adNumber->get<int64_t>() == 0;
    eng::Log::Info("application version: " + appVersion);
    eng::Log::Info("version=" + PromotionServer::ForLog(remoteVersion));
    eng::Log::Info("adNumber=" + adNumber->dump());
    // Read by signedness like adNumber, so a huge unsigned code cannot wrap round to another
    // value.
    const bool codeOk =
        code->is_number_unsigned() ? code->get<uint64_t>() == 200 : code->get<int64_t>() == 200;
    // Promotion is off only for a code other than 200, or when the reply names this very version
    // with adNumber 0. With code 200 and application version "1.2": remote "1.2" and 0 give off,
    // "1.2" and 3 give on, and "1.1" gives on whatever the number. The versions are compared as
    // plain text, so "1.2" and "1.2.0" count as different.
    return codeOk && (remoteVersion != appVersion || !adNumberZero);
}

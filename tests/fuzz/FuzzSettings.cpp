// Fuzz target: the build settings file's text, loaded and read as the game reads it (the file read
// itself is left out: it is not what is being tested).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Settings.h"
#include "game/services/PromotionServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngineOnce();
    eng::Settings::LoadText(std::string(fuzz::Text(data, size)), "settings.json");
    eng::Settings::SavePassword();
    PromotionServer::Url("/ads/conf");
    for (const char* key : {"promotionServer", "bundleId", "storeIds.ios", "adUnits.interstitialAndroid",
                            "net.extraCaFile", "a..b", ".", ""})
        eng::Settings::GetString(key, "-");
    eng::Settings::GetBool("net.allowHttp");
    eng::Settings::GetNumber("net.timeout", 15);
    eng::Settings::GetNumber("net.connectTimeout", 5);
    eng::Log::ClearCaptured();
    return 0;
}

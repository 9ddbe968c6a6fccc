// Fuzz target: the build settings file, loaded and read as the game reads it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Settings.h"
#include "game/services/PromotionServer.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = [] {
        fuzz::StartEngineOnce();
        static const fs::path f = fuzz::ScratchFolder("settings.json");
        std::atexit([] {
            std::error_code ec;
            fs::remove(f, ec);
        });
        return f.string();
    }();
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::Settings::Load(file);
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

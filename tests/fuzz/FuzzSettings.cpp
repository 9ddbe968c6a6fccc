// Fuzz target: the build settings file, loaded and read as the game reads it.
#include <unistd.h>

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
        const fs::path root = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string f = (root / ("dg-fuzz-settings-" + std::to_string(getpid()) + ".json")).string();
        static std::string removeAtExit = f;
        std::atexit([] { fs::remove(removeAtExit); });
        return f;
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

// Fuzz target: the promotion server's list of games, as the grid reads it for eight items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/UrlScheme.h"
#include "engine/platform/OpenUrl.h"
#include "game/services/PromotionList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool init = [] {
        eng::Log::SetEchoToStderr(false);
        return true;
    }();
    (void)init;
    auto reply = nlohmann::json::parse(reinterpret_cast<const char*>(data),
                                       reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (const nlohmann::json* list = PromotionListOf(reply, 8)) {
        for (size_t i = 0; i < 8 && i < list->size(); ++i) {
            auto entry = ReadPromotionEntry((*list)[i], i);
            // What the grid goes on to use can be opened and fetched.
            if (entry && (!eng::IsOpenableUrl(entry->link) || !eng::FetchRefusal(entry->icon, false).empty()))
                std::abort();
        }
    }
    eng::Log::ClearCaptured();
    return 0;
}

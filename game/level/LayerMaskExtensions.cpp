/*
 * Tests a layer against a 32-bit mask and fills such masks from JSON fields.
 */
#include "game/level/LayerMaskExtensions.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

bool LayerMaskExtensions::Contains(uint32_t layers, const eng::GameObject* obj) {
    if (!obj) return false;
    int layer = obj->layer();
    // A shift by a negative count or by 32 and more is undefined, so a layer outside 0 to 31
    // counts as not contained.
    if (layer < 0 || layer > 31) return false;
    return (layers >> layer) & 1u;
}

void LayerMaskExtensions::ReadMask(eng::Fields& f, const char* name, uint32_t& mask) {
    const nlohmann::json* j = f.Raw(name);
    if (!j) return;
    if (j->is_number_integer()) {
        // Reading through int64_t lets -1 and 4294967295 both end up as all 32 bits set.
        mask = static_cast<uint32_t>(j->get<int64_t>());
        return;
    }
    if (!j->is_array()) {
        eng::Log::Error(std::string("layer mask \"") + name +
                        "\": expected a number or a list of layers, got " + j->dump());
        return;
    }
    // Collected apart from `mask`, so a list replaces the default instead of adding to it: [8, 9]
    // gives 0x300, and an empty list gives 0.
    uint32_t bits = 0;
    for (const nlohmann::json& entry : *j) {
        int layer = -1;
        if (entry.is_number_integer())
            layer = entry.get<int>();
        else if (entry.is_string())
            layer = eng::Layers::NameToLayer(entry.get<std::string>());
        if (layer < 0 || layer > 31) {
            eng::Log::Error(std::string("layer mask \"") + name + "\": no layer " + entry.dump());
            continue;
        }
        bits |= 1u << layer;
    }
    mask = bits;
}

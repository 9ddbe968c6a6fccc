/*
 * Keeps one 32-bit row per layer, where a set bit means the two layers collide. Ignore is the one
 * place that edits single pairs, and it writes both rows so the table stays symmetric.
 * LoadSettings finds a list in the settings and feeds each valid pair to Ignore, so it can only
 * add ignored pairs to what is already there.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace eng {
namespace {
bool InRange(int layer) {
    return layer >= 0 && layer < 32;
}

// Anything that is neither an integer nor a string becomes -1, which InRange rejects, so the
// caller needs only one range test.
int LayerOf(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string()) return Layers::NameToLayer(j.get<std::string>());
    return -1;
}
} // namespace

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) {
        Log::Warning("physics: layer collision change for layers " + std::to_string(a) + " and " +
                     std::to_string(b) + " ignored: layers are 0 to 31");
        return;
    }
    if (ignore) {
        // Ignore(2, 5, true) clears bit 5 in row 2 and bit 2 in row 5; a query may then start from
        // either layer.
        _masks[a] &= ~(1u << b);
        _masks[b] &= ~(1u << a);
    } else {
        _masks[a] |= 1u << b;
        _masks[b] |= 1u << a;
    }
}

bool LayerCollisionMatrix::Ignored(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return false;
    return (_masks[a] & (1u << b)) == 0;
}

uint32_t LayerCollisionMatrix::CollisionMask(int layer) const {
    return InRange(layer) ? _masks[layer] : 0u;
}

void LayerCollisionMatrix::LoadSettings(const std::string& key) {
    const nlohmann::json* list = &Settings::All();
    // Keys with dots walk into objects, as for the other settings; a flat dotted key is accepted too.
    if (list->is_object() && list->contains(key)) {
        list = &(*list)[key];
    } else {
        // For "physics2d.ignore" the first dot is at 9, so the walk enters "physics2d", restarts
        // at 10 and ends on "ignore". A missing part sets the list to null and stops the walk.
        size_t start = 0;
        while (list && start <= key.size()) {
            size_t dot = key.find('.', start);
            std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            list = (list->is_object() && list->contains(part)) ? &(*list)[part] : nullptr;
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        if (!list) return;
    }
    if (!list->is_array()) {
        Log::Warning("build settings: \"" + key +
                     "\" should be a list of layer pairs [[a, b], ...]; ignored");
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& pair = (*list)[i];
        int a = pair.is_array() && pair.size() == 2 ? LayerOf(pair[0]) : -1;
        int b = pair.is_array() && pair.size() == 2 ? LayerOf(pair[1]) : -1;
        if (!InRange(a) || !InRange(b)) {
            Log::Warning("build settings: \"" + key + "\"[" + std::to_string(i) +
                         "] is not a pair of known layers; skipped");
            continue;
        }
        Ignore(a, b, true);
    }
}

} // namespace eng

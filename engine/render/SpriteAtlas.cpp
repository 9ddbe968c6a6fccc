/*
 * Reads sprite atlases from JSON and keeps them for the whole process, keyed by resource path.
 * Load resolves and reads the file, hands the text to Parse and caches whatever comes back, while
 * Find goes to Load only once it knows the file exists. Two static tables carry the state: one of
 * load results, failures included, and one of paths Find did not find. Sprites point at textures
 * obtained from TextureLoader, and callers get bare pointers into the atlas.
 */
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"

namespace eng {

namespace {

// A null entry is a remembered failure, so test the pointer as well as the lookup.
std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> cache;
    return cache;
}

// Resource paths Find looked up and found no file for.
std::unordered_set<std::string>& Absent() {
    static std::unordered_set<std::string> absent;
    return absent;
}

// Demands exactly `count` numbers. On failure `out` may be partly written, so callers use it only
// after true.
bool ReadFloats(const nlohmann::json& j, size_t count, float* out) {
    if (!j.is_array() || j.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::shared_ptr<SpriteAtlas> atlas;
    auto file = Resources::FindFile(resourcePath, {".json"});
    if (!file)
        Log::Warning("sprite atlas missing: Resources/" + resourcePath + ".json");
    else if (auto text = Resources::ReadFile(*file))
        atlas = Parse(*text, *file, resourcePath);
    else
        Log::Error("sprite atlas unreadable: " + file->string());
    // Null is stored too, so a missing or broken atlas is logged once and not read again until
    // ClearCache.
    cache[resourcePath] = atlas;
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, const std::filesystem::path& file,
                                                const std::string& resourcePath) {
    // With exceptions off, malformed text yields a discarded value, which the next check rejects.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") ||
        !root["sprites"].is_array()) {
        Log::Error("sprite atlas " + file.string() + ": not an object with a \"sprites\" list");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_path = resourcePath;
    const std::filesystem::path folder = file.parent_path();
    const auto& list = root["sprites"];
    // The index counts skipped entries too, so log lines match positions in the file. If every
    // entry is bad, the result is an empty atlas, not null.
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        const std::string where = "sprite atlas " + file.string() + ", sprites[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
            !e["file"].is_string()) {
            Log::Error(where + ": needs a \"name\" and a \"file\" text");
            continue;
        }
        const Texture* texture = TextureLoader::Get((folder / e["file"].get<std::string>()).string());
        if (!texture) continue; // logged by the loader
        auto sprite = std::make_unique<Sprite>();
        sprite->name = e["name"].get<std::string>();
        sprite->texture = texture;
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        sprite->rect = {0, 0, tw, th};
        // Without a rect the sprite covers the whole picture. In a picture 100 high, [10, 20, 30,
        // 40] is kept with y = 100 - 20 - 40 = 40.
        if (e.contains("rect")) {
            float r[4];
            if (!ReadFloats(e["rect"], 4, r) || r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0 ||
                r[0] + r[2] > tw || r[1] + r[3] > th) {
                Log::Error(where + " \"" + sprite->name +
                           "\": \"rect\" must be [x, y, w, h] inside the picture");
                // A bad rect drops the sprite, whereas a bad pivot or scale below only leaves the
                // default in place.
                continue;
            }
            // Authored from the picture's top-left; kept from its bottom-left like the pivot.
            sprite->rect = {r[0], th - r[1] - r[3], r[2], r[3]};
        }
        if (e.contains("pivot")) {
            float p[2];
            if (ReadFloats(e["pivot"], 2, p))
                sprite->pivot = {p[0], p[1]};
            else
                Log::Error(where + " \"" + sprite->name + "\": \"pivot\" must be [x, y]; centred instead");
        }
        if (e.contains("pixelsPerUnit") && e["pixelsPerUnit"].is_number() &&
            e["pixelsPerUnit"].get<float>() > 0)
            sprite->pixelsPerUnit = e["pixelsPerUnit"].get<float>();
        // Each sprite has its own allocation, so pointers to it survive the vector's growth.
        atlas->_sprites.push_back(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Find(const std::string& resourcePath) {
    // This may return null for a file that Load already failed on.
    if (auto it = Cache().find(resourcePath); it != Cache().end()) return it->second;
    if (Absent().count(resourcePath)) return nullptr;
    if (!Resources::FindFile(resourcePath, {".json"})) {
        Absent().insert(resourcePath);
        return nullptr;
    }
    return Load(resourcePath);
}

// Both tables go together, so files added since are noticed. Atlases held by nobody else die here,
// along with their sprites.
void SpriteAtlas::ClearCache() {
    Cache().clear();
    Absent().clear();
}

// A linear search in file order: of duplicate names, the first wins.
const Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
    for (auto& s : _sprites)
        if (s->name == name) return s.get();
    return nullptr;
}

std::vector<const Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<const Sprite*> out;
    out.reserve(_sprites.size());
    for (auto& s : _sprites)
        out.push_back(s.get());
    return out;
}

// An empty prefix matches every sprite; a name shorter than the prefix never matches.
std::vector<const Sprite*> SpriteAtlas::GetSprites(const std::string& prefix) const {
    std::vector<const Sprite*> out;
    for (auto& s : _sprites)
        if (s->name.compare(0, prefix.size(), prefix) == 0) out.push_back(s.get());
    return out;
}

} // namespace eng

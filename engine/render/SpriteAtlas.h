#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

/// A set of named sprites described by a JSON file in the resources:
/// {"sprites": [{"name": "Body00", "file": "AssembleParts/Body00.svg", "pivot": [0.5, 0.5]},
///              {"name": "Tile", "file": "sheet.png", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}]}
/// Files are relative to the JSON's folder; a rect is in pixels from the picture's top-left.
class SpriteAtlas {
public:
    /// Loads "Resources/<resourcePath>.json" (cached by path); nullptr with one log line when absent or
    /// broken.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& resourcePath);
    /// Forgets cached atlases (tests, scene changes that replace content).
    static void ClearCache();

    /// The sprite of that name, nullptr when absent.
    const Sprite* GetSprite(const std::string& name) const;
    /// All sprites in file order; the pointers stay valid while the atlas lives.
    std::vector<const Sprite*> GetSprites() const;
    /// Sprites whose name starts with `prefix`, in file order (frame animations).
    std::vector<const Sprite*> GetSprites(const std::string& prefix) const;
    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::vector<std::unique_ptr<Sprite>> _sprites;
};

} // namespace eng

#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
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
    /// Builds an atlas from the text of `file` (not read, nor cached): the sprites' files are relative to
    /// its folder and log lines name it. nullptr with one log line when the text is not an atlas; bad
    /// entries are skipped with one line each.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view text, const std::filesystem::path& file,
                                              const std::string& resourcePath);
    /// The atlas "Resources/<resourcePath>.json" when that file is there, else nullptr and nothing logged
    /// (for lookups that try another folder next). Both outcomes are cached: asked again, it looks at the
    /// disk no more.
    static std::shared_ptr<SpriteAtlas> Find(const std::string& resourcePath);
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

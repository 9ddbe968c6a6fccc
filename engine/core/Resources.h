#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;

/// A parsed template: one object tree, copied by Instantiate.
struct TemplateAsset {
    std::string path; // resource path, e.g. "ShareScene/UIPrefab/StartPanel"
    std::string file; // file on disk, for error lines
    nlohmann::json root;
    std::string name() const;
};

/// Authored content under the assets folder: `Resources/<path>` for templates, texts, clips and atlases,
/// `Scenes/<name>.json` for scenes. Lookups are by resource path without the file ending.
class Resources {
public:
    /// The assets folder (set from the command line, else found next to the executable or the sources).
    static const std::filesystem::path& AssetsRoot();
    static void SetAssetsRoot(const std::filesystem::path& root);
    static std::filesystem::path ResourcesRoot() { return AssetsRoot() / "Resources"; }

    /// The file of a resource path with one of the given endings (".json", ".wav", ...), if it exists.
    static std::optional<std::filesystem::path> FindFile(const std::string& path,
                                                         std::initializer_list<const char*> endings);
    /// A template (".json" object tree), parsed once and cached; nullptr when missing or malformed
    /// (malformed files log one line).
    static std::shared_ptr<const TemplateAsset> LoadTemplate(const std::string& path);
    /// A text asset (".json", ".txt" or no ending); absent when missing.
    static std::optional<std::string> LoadText(const std::string& path);
    /// Reads a whole file; absent when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    /// Drops the caches (tests).
    static void ClearCache();
};

/// Copies a template into the current scene (creation steps run at once), names the copy with "(Clone)"
/// appended and attaches it under `parent` keeping the template's local values. nullptr when missing.
GameObject* Instantiate(const TemplateAsset& asset, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);

} // namespace eng

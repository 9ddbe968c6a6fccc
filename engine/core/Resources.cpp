/*
 * Finds files under the assets folder, loads templates from them and builds objects from those
 * templates. The assets root is settled on first use, and resource paths are looked up below it by
 * FindFile. LoadTemplate remembers both successes and failures until ClearCache, while LoadText
 * reads the file at each call. Instantiate hands a loaded template to ObjectBuilder.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"

#ifndef DG_SOURCE_DIR
#define DG_SOURCE_DIR "."
#endif

namespace eng {
namespace fs = std::filesystem;

namespace {
// An empty root means not chosen yet. Failed templates are remembered so that a broken file is
// parsed and logged once.
struct ResourceState {
    fs::path root;
    std::map<std::string, std::shared_ptr<const TemplateAsset>> templates;
    std::map<std::string, bool> missingTemplates;
};
ResourceState& R() {
    static ResourceState r;
    return r;
}

// Tries DG_ASSETS, then each folder upwards from the executable, then the source folder. For
// /work/bin/game it looks in /work/bin and /work, and stops before the file system root.
fs::path FindDefaultRoot() {
    if (const char* env = std::getenv("DG_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.parent_path();
             dir = dir.parent_path()) {
            if (fs::exists(dir / "assets" / "Resources", ec)) return dir / "assets";
        }
    }
    return fs::path(DG_SOURCE_DIR) / "assets";
}
} // namespace

// Without a text "name" in the JSON, the last part of the path is used: "UI/Panel" gives "Panel".
std::string TemplateAsset::name() const {
    if (root.is_object() && root.contains("name") && root["name"].is_string())
        return root["name"].get<std::string>();
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const fs::path& Resources::AssetsRoot() {
    if (R().root.empty()) R().root = FindDefaultRoot();
    return R().root;
}

void Resources::SetAssetsRoot(const fs::path& root) {
    R().root = root;
    // Cached templates came from the old root and would hide those of the new one.
    ClearCache();
}

std::optional<fs::path> Resources::FindFile(const std::string& path,
                                            std::initializer_list<const char*> endings) {
    // Resource paths are authored names: refuse anything that could climb out of the resources folder.
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/') return std::nullopt;
    std::error_code ec;
    fs::path base = ResourcesRoot() / path;
    for (const char* e : endings) {
        fs::path candidate = base;
        // Appends plain text, where "/" would start a new folder; a dot in the name is kept, so
        // "a.b" becomes "a.b.json".
        candidate += e;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<const TemplateAsset> Resources::LoadTemplate(const std::string& path) {
    ResourceState& r = R();
    if (auto it = r.templates.find(path); it != r.templates.end()) return it->second;
    if (r.missingTemplates.count(path)) return nullptr;
    auto file = FindFile(path, {".json"});
    if (!file) {
        // Not logged here: the callers report a missing template with their own context.
        r.missingTemplates[path] = true;
        return nullptr;
    }
    auto text = ReadFile(*file);
    auto asset = std::make_shared<TemplateAsset>();
    asset->path = path;
    asset->file = file->string();
    try {
        asset->root = nlohmann::json::parse(text.value_or(""));
    } catch (const std::exception& ex) {
        Log::Error(asset->file + ": not valid JSON: " + ex.what());
        r.missingTemplates[path] = true;
        return nullptr;
    }
    if (!asset->root.is_object()) {
        Log::Error(asset->file + ": a template must be one JSON object");
        r.missingTemplates[path] = true;
        return nullptr;
    }
    r.templates[path] = asset;
    return asset;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    // The order decides when several files match: .json comes before .txt.
    auto file = FindFile(path, {".json", ".txt", ""});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

void Resources::ClearCache() {
    R().templates.clear();
    // Lets a template file added or repaired since the last try be found.
    R().missingTemplates.clear();
}

GameObject* Instantiate(const TemplateAsset& asset, Transform* parent) {
    return ObjectBuilder::Build(asset.root, parent, asset.file, "(Clone)");
}

GameObject* Instantiate(const std::string& templatePath, Transform* parent) {
    // Holding the pointer keeps the template alive through the build, even if the cache is cleared
    // meanwhile.
    auto asset = Resources::LoadTemplate(templatePath);
    if (!asset) {
        Log::Error("no template \"" + templatePath + "\"");
        return nullptr;
    }
    return Instantiate(*asset, parent);
}

} // namespace eng

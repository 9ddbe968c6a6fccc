/*
 * Turns asset names into resource paths and hands them to the engine's loaders, keeping no state
 * of its own. Clips, atlases, texts and UI templates go through LoadWithFallback, which asks for
 * the active scene's path and tries the shared folder only if that result tests false. Templates
 * then pass through Copy, which instantiates them and cleans the name; the other kinds are
 * returned as loaded. The active scene is read on each call, so the same name can give another
 * asset after a scene change.
 */
#include "game/framework/ResourceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/framework/SysConst.h"

namespace {
// The endings of clip files, as the audio engine reads them.
constexpr std::initializer_list<const char*> kAudioEndings = {".wav", ".ogg"};

// Edits `text` in place and resumes at the cut, so "Car(Clone)(Clone)" loses both endings at index
// 3. `part` must not be empty, since an empty match would loop forever.
void RemoveAll(std::string& text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}
} // namespace

// Without an active scene the name is empty and the first path tried starts with "/", as in
// "/Audio/x".
std::string ResourceManager::ActiveSceneName() {
    const eng::Scene* scene = eng::World::ActiveScene();
    return scene ? scene->name() : std::string();
}

const std::string& ResourceManager::SharedFolder() {
    return SysConst::ASSET_SCENE_SHARE;
}

std::shared_ptr<const eng::AudioClip> ResourceManager::LoadAudioAsset(const std::string& sceneName,
                                                                      const std::string& objName) {
    const std::string path = sceneName + "/Audio/" + objName;
    return eng::Resources::FindFile(path, kAudioEndings) ? eng::AudioClip::Load(path) : nullptr;
}

std::shared_ptr<const eng::AudioClip> ResourceManager::LoadAudioAsset(const std::string& objName) {
    // A clip missing from the scene's folder logs nothing (the shared folder is tried next), and a clip
    // loaded once comes from the clip cache without touching the disk.
    return LoadWithFallback("Audio", objName,
                            [](const std::string& path) { return eng::AudioClip::Load(path); });
}

std::shared_ptr<eng::SpriteAtlas> ResourceManager::LoadSpriteAtlas(const std::string& objName) {
    return LoadWithFallback("SpriteAtlas", objName,
                            [](const std::string& path) { return eng::SpriteAtlas::Find(path); });
}

std::optional<std::string> ResourceManager::LoadTextAsset(const std::string& objName) {
    // An empty text still counts as found, so it stops the search before the shared folder.
    return LoadWithFallback("Text", objName,
                            [](const std::string& path) { return eng::Resources::LoadText(path); });
}

eng::GameObject* ResourceManager::LoadUIAsset(const std::string& objName, eng::Transform* parent) {
    auto asset = LoadWithFallback("UIPrefab", objName,
                                  [](const std::string& path) { return eng::Resources::LoadTemplate(path); });
    if (!asset) {
        eng::Log::Error("ResourceManager: no UI template \"" + objName + "\" in " + ActiveSceneName() +
                        "/UIPrefab or " + SharedFolder() + "/UIPrefab");
        return nullptr;
    }
    return Copy(*asset, parent);
}

eng::Transform* ResourceManager::LoadAssemblePart(const std::string& objName, eng::Transform* parent) {
    auto asset = eng::Resources::LoadTemplate("MachanicalArm/" + objName);
    if (!asset) {
        eng::Log::Error("ResourceManager: no part template \"MachanicalArm/" + objName + "\"");
        return nullptr;
    }
    eng::GameObject* copy = Copy(*asset, parent);
    // Copy can fail even when the template was found, hence the second null check.
    return copy ? copy->transform() : nullptr;
}

eng::GameObject* ResourceManager::Copy(const eng::TemplateAsset& asset, eng::Transform* parent) {
    eng::GameObject* copy = eng::Instantiate(asset, parent);
    if (!copy) return nullptr; // the builder has named the file and the fault
    std::string name = copy->name();
    RemoveAll(name, "(Clone)");
    copy->SetName(std::move(name));
    return copy;
}

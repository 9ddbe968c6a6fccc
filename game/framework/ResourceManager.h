#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

/// How `ResourceManager::Load<T>` reads one kind of asset; specialised per asset type.
template <class T> struct ResourceLoader;

/// Templates ("<path>.json" object trees), shared and cached by the engine; nullptr when missing.
template <> struct ResourceLoader<eng::TemplateAsset> {
    using Result = std::shared_ptr<const eng::TemplateAsset>;
    static Result Load(const std::string& path) { return eng::Resources::LoadTemplate(path); }
};

/// Text assets (configuration JSON); absent when missing.
template <> struct ResourceLoader<std::string> {
    using Result = std::optional<std::string>;
    static Result Load(const std::string& path) { return eng::Resources::LoadText(path); }
};

/// Audio clips ("<path>.wav" or ".ogg"), shared and cached by the engine; nullptr when missing.
template <> struct ResourceLoader<eng::AudioClip> {
    using Result = std::shared_ptr<const eng::AudioClip>;
    static Result Load(const std::string& path) { return eng::AudioClip::Load(path); }
};

/// Sprite atlases ("<path>.json"), shared and cached by the engine; nullptr when missing.
template <> struct ResourceLoader<eng::SpriteAtlas> {
    using Result = std::shared_ptr<eng::SpriteAtlas>;
    static Result Load(const std::string& path) { return eng::SpriteAtlas::Load(path); }
};

/// Loads authored content by name from the built-in resources. The per-kind loaders look first in the
/// folder of the active scene ("<Scene>/<Kind>/<name>") and then in the shared folder
/// ("ShareScene/<Kind>/<name>").
class ResourceManager {
public:
    /// The asset at exactly `objName` (a resource path such as "PlayerCar03"), or absent.
    template <class T> static typename ResourceLoader<T>::Result Load(const std::string& objName) {
        return ResourceLoader<T>::Load(objName);
    }

    /// The clip "<sceneName>/Audio/<objName>", without fallback; nullptr when missing.
    static std::shared_ptr<const eng::AudioClip> LoadAudioAsset(const std::string& sceneName,
                                                                const std::string& objName);
    /// The clip "<active scene>/Audio/<objName>", else "ShareScene/Audio/<objName>"; nullptr when neither
    /// exists (the caller logs what it needs).
    static std::shared_ptr<const eng::AudioClip> LoadAudioAsset(const std::string& objName);

    /// The atlas "<active scene>/SpriteAtlas/<objName>", else the shared one; nullptr when neither exists
    /// (the caller logs what it needs).
    static std::shared_ptr<eng::SpriteAtlas> LoadSpriteAtlas(const std::string& objName);

    /// The text "<active scene>/Text/<objName>", else "ShareScene/Text/<objName>"; absent when neither
    /// exists.
    static std::optional<std::string> LoadTextAsset(const std::string& objName);

    /// A new copy of the template "<active scene>/UIPrefab/<objName>" (else the shared one), created in the
    /// current scene with its creation steps run, named exactly like the template (no "(Clone)") and attached
    /// under `parent` with the template's local position, rotation and scale. nullptr, with an error line,
    /// when neither folder has the template.
    static eng::GameObject* LoadUIAsset(const std::string& objName, eng::Transform* parent);

    /// A new copy of the part template "MachanicalArm/<objName>" (no scene folder, no fallback), made as in
    /// `LoadUIAsset`; its transform, or nullptr with an error line when there is no such template.
    static eng::Transform* LoadAssemblePart(const std::string& objName, eng::Transform* parent);

    /// The name of the active scene, the first folder looked in.
    static std::string ActiveSceneName();

private:
    /// `load` of "<active scene>/<kind>/<objName>", else of "ShareScene/<kind>/<objName>".
    template <class Load>
    static auto LoadWithFallback(const std::string& kind, const std::string& objName, Load load) {
        auto found = load(ActiveSceneName() + "/" + kind + "/" + objName);
        if (found) return found;
        return load(SharedFolder() + "/" + kind + "/" + objName);
    }
    static const std::string& SharedFolder();
    /// Copies `asset` under `parent` and strips every "(Clone)" from the copy's name.
    static eng::GameObject* Copy(const eng::TemplateAsset& asset, eng::Transform* parent);
};

#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Fields.h"

namespace eng {

class GameObject;
class Transform;
class Scene;

/// Builds object trees from the JSON node format shared by scene and template files:
///   {"name": "X", "tag": "Player", "layer": 8 | "UI", "active": true,
///    "position": [x, y, z], "rotation": [x, y, z] | z, "scale": [x, y, z] | s,
///    "rect": {"anchorMin": [..], "anchorMax": [..], "pivot": [..], "anchoredPosition": [..], "sizeDelta":
///    [..]}, "components": [{"type": "Image", "enabled": true, <fields>}], "children": [<nodes>], "template":
///    "Resource/Path"}   (the node is a copy of that template; its own keys override the
///                                   template root's, its components and children are added)
/// A scene file is {"name": "...", "objects": [<nodes>]}. The whole tree is built inactive, object
/// references and event bindings are resolved, then the roots take their authored active state, so every
/// creation step sees its fields and references set.
class ObjectBuilder {
public:
    /// Builds one node (and its subtree) under `parent`. Returns the root, or nullptr when the node is
    /// not an object.
    static GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& file,
                             const std::string& nameSuffix = "");
    /// Builds every root of a scene file into `scene` (which must be the active scene). Returns false when
    /// the file is not a scene; a bad object or field logs and the rest still loads.
    static bool BuildScene(const nlohmann::json& sceneJson, Scene* scene, const std::string& file);
};

} // namespace eng

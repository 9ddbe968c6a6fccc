#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/data/Model_CarDataModel.h"

namespace eng {
class FollowCamera;
class GameObject;
class SpriteAtlas;
class Transform;
} // namespace eng

/// Builds the player's vehicle when its level scene is created, before the scene's objects start: picks
/// the vehicle template by the body's name, places a copy at the level's start point (−12, 5, 0.5), skins
/// the body and wheels with the chosen parts, stacks arm, small arm and bucket onto "ArmPoint", and
/// points the follow camera "2DCMvcam" at the vehicle's "CamraTarget". One per level scene.
class CarPropertyManager : public eng::Component {
public:
    /// The template for a vehicle record: "PlayerCar00"–"PlayerCar09" by the exact body name "Body00"–
    /// "Body09", "PlayerCar00" for any other body, "PlayerCar10" (a complete vehicle) without a record.
    static std::string TemplateNameFor(const std::optional<Model_CarDataModel>& record);

    /// The vehicle built in this scene (nullptr until built, or when the build could not run).
    eng::GameObject* currentCarSample() const;

protected:
    void Awake() override;

private:
    void Build();
    void AssembleArm(eng::Transform* parent);
    void Skin(const char* objectName, const std::string& spriteName);

    std::optional<Model_CarDataModel> _curModelCarDataModel;
    eng::FollowCamera* _virtualCamera = nullptr;
    eng::Handle<eng::GameObject> _currentCarSample;
    std::shared_ptr<eng::SpriteAtlas> _assemblePartAtlas;
};

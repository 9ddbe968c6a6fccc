/*
 * Assembles the player's vehicle during Awake from the record the data proxy currently holds.
 * Build reads the record, the part atlas and the camera first, then instantiates the template and
 * hands the copy to Skin and AssembleArm, which work on it through the members. A template that
 * cannot be loaded ends the build, while a missing mount point, sprite renderer or camera only
 * drops the step that needs it. The camera is attached last, once the vehicle stands at its start
 * point.
 */
#include "game/level/CarPropertyManager.h"

#include "engine/anim/FollowCamera.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/framework/ResourceManager.h"
#include "game/level/LandingView.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(CarPropertyManager);

namespace {
const eng::Vec3 kStartPoint{-12, 5, 0.5f};
constexpr const char* kCameraObject = "2DCMvcam";
constexpr const char* kAtlas = "CommonAtlas";
} // namespace

std::string CarPropertyManager::TemplateNameFor(const std::optional<Model_CarDataModel>& record) {
    if (!record) return "PlayerCar10";
    const std::string& body = record->Body;
    // The length test comes first so that `body[5]` is a valid index. "Body07" passes and its last
    // character gives "PlayerCar07"; "Body10" fails because its first five characters are "Body1",
    // and it falls through to "PlayerCar00".
    if (body.size() == 6 && body.compare(0, 5, "Body0") == 0 && body[5] >= '0' && body[5] <= '9')
        return "PlayerCar0" + body.substr(5);
    return "PlayerCar00";
}

eng::GameObject* CarPropertyManager::currentCarSample() const {
    return _currentCarSample.Live();
}

void CarPropertyManager::Awake() {
    Build();
}

void CarPropertyManager::Build() {
    // The component keeps its own record, so the template choice, the skins and the arm all come
    // from the same selection.
    _curModelCarDataModel = Model_CarDataProxy::Instance().CurrentCarDataModel;
    _assemblePartAtlas = ResourceManager::LoadSpriteAtlas(kAtlas);
    if (!_assemblePartAtlas) eng::Log::Error("CarPropertyManager: no sprite atlas \"CommonAtlas\"");

    // The camera object may still be waiting for its own activation while the scene is being created.
    eng::GameObject* cameraObject = eng::World::Find(kCameraObject, false);
    _virtualCamera = cameraObject ? cameraObject->GetComponent<eng::FollowCamera>() : nullptr;
    if (!_virtualCamera) eng::Log::Error("CarPropertyManager: the level has no follow camera \"2DCMvcam\"");

    std::string templateName = TemplateNameFor(_curModelCarDataModel);
    auto asset = ResourceManager::Load<eng::TemplateAsset>(templateName);
    if (!asset) {
        eng::Log::Error("CarPropertyManager: no vehicle template \"" + templateName + "\"; no vehicle built");
        return;
    }
    eng::GameObject* car = eng::Instantiate(*asset);
    if (!car) return;
    // Must be set before Skin runs: Skin searches for its parts through this handle and not
    // through a parameter.
    _currentCarSample = car;
    car->transform()->SetPosition(kStartPoint);

    // Without a record the "PlayerCar10" copy keeps the sprites and parts it came with, but it is
    // still placed and followed by the camera.
    if (_curModelCarDataModel) {
        Skin("CarBody", _curModelCarDataModel->Body);
        Skin("LeftWheel", _curModelCarDataModel->WhellLeft);
        Skin("RightWheel", _curModelCarDataModel->WhellRight);
        eng::Transform* armPoint = TransformExtension::FindRecursively(car, "ArmPoint");
        if (armPoint)
            AssembleArm(armPoint);
        else
            eng::Log::Error("CarPropertyManager: \"" + templateName +
                            "\" has no \"ArmPoint\"; no arm mounted");
    }

    eng::Transform* target = TransformExtension::FindRecursively(car, "CamraTarget");
    if (!target) eng::Log::Error("CarPropertyManager: \"" + templateName + "\" has no \"CamraTarget\"");
    // Both are needed here; each missing one has already been logged, and the vehicle stays in the
    // scene either way.
    if (_virtualCamera && target) {
        _virtualCamera->SetFollow(target);
        // The vehicle drops from the start point onto the road: the view opens where it will settle.
        eng::GameObject* camera = _virtualCamera->gameObject();
        // A LandingView already on the camera is reused, so the camera never gains a second one
        // from here.
        auto* landing = camera->GetComponent<LandingView>();
        (landing ? landing : camera->AddComponent<LandingView>())->Hold(car, target);
    }
}

void CarPropertyManager::Skin(const char* objectName, const std::string& spriteName) {
    eng::Transform* part = TransformExtension::FindRecursively(_currentCarSample.Live(), objectName);
    eng::SpriteRenderer* renderer = part ? part->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
    // Covers both a missing object and an object without a renderer. Only this part is skipped;
    // the caller goes on with the next one.
    if (!renderer) {
        eng::Log::Error(std::string("CarPropertyManager: the vehicle has no sprite \"") + objectName + "\"");
        return;
    }
    // A part the atlas lacks leaves the renderer without a sprite.
    renderer->SetSprite(_assemblePartAtlas ? _assemblePartAtlas->GetSprite(spriteName) : nullptr);
}

// Builds a chain in which each part hangs on a point found inside the part before it, so the order
// arm, small arm, bucket cannot change. A break ends the chain and leaves the parts already
// mounted in place. Call it only with a record present, since the optional is dereferenced
// unchecked.
void CarPropertyManager::AssembleArm(eng::Transform* parent) {
    eng::Transform* arm = ResourceManager::LoadAssemblePart(_curModelCarDataModel->Arm, parent);
    if (!arm) return;
    eng::Transform* sArmPoint = TransformExtension::FindRecursively(arm, "SArmPoint");
    if (!sArmPoint) {
        eng::Log::Error("CarPropertyManager: arm \"" + _curModelCarDataModel->Arm +
                        "\" has no \"SArmPoint\"");
        return;
    }
    eng::Transform* sArm = ResourceManager::LoadAssemblePart(_curModelCarDataModel->SArm, sArmPoint);
    if (!sArm) return;
    eng::Transform* bucketPoint = TransformExtension::FindRecursively(sArm, "BucketPoint");
    if (!bucketPoint) {
        eng::Log::Error("CarPropertyManager: small arm \"" + _curModelCarDataModel->SArm +
                        "\" has no \"BucketPoint\"");
        return;
    }
    // The bucket is the last link and nothing is mounted on it, so the returned transform is not
    // kept.
    ResourceManager::LoadAssemblePart(_curModelCarDataModel->Bucket, bucketPoint);
}

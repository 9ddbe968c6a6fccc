/*
 * Offers the stored vehicle as a shortcut past assembly. Awake looks up the button, its pictures
 * and the mask, and hides the button; Update then polls the stored vehicle and the mask each
 * frame, refreshes the pictures and switches the button. A tap runs Drive, which opens the level
 * selection.
 */
#include "game/screens/KeptCarOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Image.h"
#include "game/data/Model_CarDataProxy.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"
#include "game/util/TransformExtension.h"

DG_REGISTER_COMPONENT(KeptCarOffer);

namespace {
const std::string kDriveBtn = "DriveBtn";
const std::string kBusyMask = "MaskImg";
const std::string kPartsAtlas = "AssembleParts/";

// Gives null when the root, the named object or its image is missing; ShowCar treats each picture
// as optional.
eng::Image* FindImage(eng::Transform* root, const std::string& name) {
    eng::Transform* found = root ? TransformExtension::FindRecursively(root, name) : nullptr;
    return found ? found->gameObject()->GetComponent<eng::Image>() : nullptr;
}
} // namespace

void KeptCarOffer::Awake() {
    eng::Transform* button = TransformExtension::FindRecursively(transform(), kDriveBtn);
    if (!button) {
        eng::Log::Error("KeptCarOffer: no \"" + kDriveBtn + "\" below \"" + gameObject()->name() + "\"");
        return;
    }
    _driveBtn = button->gameObject();
    eng::ClickListener::Get(_driveBtn)->AddListener([this](eng::GameObject*) { Drive(); });
    _body = FindImage(button, "KeptBody");
    _wheelLeft = FindImage(button, "KeptWheelLeft");
    _wheelRight = FindImage(button, "KeptWheelRight");
    // The garage's mask is found from the garage itself, the offer's topmost ancestor below the canvas.
    eng::Transform* garage = transform();
    // Climbs until the parent is the canvas, or to the root if no canvas is above: from canvas,
    // garage, offer it ends at the garage.
    while (garage->parent() && garage->parent()->gameObject()->name() != SysConst::ASSET_UI_PARENTCANVAS)
        garage = garage->parent();
    if (eng::Transform* mask = TransformExtension::FindRecursively(garage, kBusyMask))
        _busyMask = mask->gameObject();
    _driveBtn->SetActive(false);
}

void KeptCarOffer::Update() {
    // Awake returns early when there is no button, which leaves nothing to switch.
    if (!_driveBtn) return;
    const bool kept = Model_CarDataProxy::Instance().CurrentCarDataModel.has_value();
    const bool shown = kept && !(_busyMask && _busyMask->activeSelf());
    // Done before the button is switched on, so that it does not appear with the previous
    // vehicle's pictures.
    if (shown) ShowCar();
    if (_driveBtn->activeSelf() != shown) _driveBtn->SetActive(shown);
}

void KeptCarOffer::ShowCar() {
    // Dereferences without a check: call this only while a vehicle is kept, as Update does.
    const Model_CarDataModel& car = *Model_CarDataProxy::Instance().CurrentCarDataModel;
    if (_body && car.Body != _shownBody) {
        _body->SetSprite(kPartsAtlas + car.Body);
        _shownBody = car.Body;
    }
    if (car.WhellLeft != _shownWheel) {
        if (_wheelLeft) _wheelLeft->SetSprite(kPartsAtlas + car.WhellLeft);
        if (_wheelRight) _wheelRight->SetSprite(kPartsAtlas + car.WhellRight);
        _shownWheel = car.WhellLeft;
    }
}

void KeptCarOffer::Drive() {
    const auto& car = Model_CarDataProxy::Instance().CurrentCarDataModel;
    // The vehicle is looked up again at the tap, since it may have gone after Update last showed
    // the button.
    if (!car) return;
    eng::Log::Info("driving the kept vehicle: " + Model_CarDataProxy::Encode(*car));
    if (UIManger* ui = UIManger::Instance()) ui->Push(SysConst::ASSET_UI_LEVELPANEL);
}

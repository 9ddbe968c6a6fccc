#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Image;
} // namespace eng

/// The garage's offer of the kept vehicle: while a vehicle is kept (`Model_CarDataProxy`), the child
/// "DriveBtn" shows it (its body and wheel pictures in "KeptBody", "KeptWheelLeft" and "KeptWheelRight")
/// and a tap goes straight
/// to the level selection with it, no assembly needed. Building a new vehicle beside it works as ever; the
/// offer hides while the garage's mask shows (a part sliding in, the finished vehicle driving off).
///
/// Sits on an always-active object of the garage template above "DriveBtn"; the mask is the garage's
/// "MaskImg".
class KeptCarOffer : public eng::Component {
public:
    /// Finds the button and its pictures and binds the tap.
    void Awake() override;
    /// Shows or hides the button as the kept vehicle and the mask stand.
    void Update() override;

    /// Opens the level selection with the kept vehicle; nothing without one.
    void Drive();

private:
    void ShowCar();

    eng::GameObject* _driveBtn = nullptr;
    eng::GameObject* _busyMask = nullptr;
    eng::Image* _body = nullptr;
    eng::Image* _wheelLeft = nullptr;
    eng::Image* _wheelRight = nullptr;
    std::string _shownBody; // the body shown, to load pictures only when the kept vehicle changes
    std::string _shownWheel;
};

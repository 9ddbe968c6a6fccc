#pragma once
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Graphic;

/// An on/off switch. A click flips it (when interactable); in a group, switching one on switches the
/// others off, and the last one on stays on unless the group allows none. The check-mark graphic is
/// shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return _isOn; }
    /// Sets the state; onValueChanged hears it when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return _group.Live(); }
    /// Moves the toggle into `group` (nullptr: none).
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return _graphic; }
    void SetGraphic(Graphic* g);

    UIEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Reflect(Fields& f);
    static void Operations(OperationTable<Toggle>& ops);

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool _isOn = false;
    Handle<ToggleGroup> _group;
    ToggleGroup* _authoredGroup = nullptr; // read from the file, taken over at creation
    Graphic* _graphic = nullptr;
};

} // namespace eng

#pragma once
#include "engine/core/Registry.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

/// A pressable button: a click while interactable invokes onClick (authored bindings and code callbacks,
/// in the order added). Pressing tints the target graphic and shrinks the button slightly.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { _pressedScale = 0.95f; }
    SceneEvent onClick;

    void OnPointerClick(PointerEventData& data) override;
    /// Invokes onClick as a click would (when interactable).
    void Press();

    void Reflect(Fields& f);
    static void Operations(OperationTable<Button>& ops);
};

} // namespace eng

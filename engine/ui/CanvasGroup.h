#pragma once
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace eng {

class Fields;

/// Opacity and pointer behaviour of a whole UI subtree. Nested groups combine: alpha multiplies, and a
/// non-interactable or non-blocking group anywhere above wins, unless a group ignores its parents.
class CanvasGroup final : public Component {
public:
    float alpha() const { return _alpha; }
    /// Opacity 0..1 (clamped), multiplied into everything below.
    void SetAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    /// Whether the elements below take pointer hits at all.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    /// The combined state of the groups on `go` and its ancestors.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Resolve(const GameObject* go);
    /// Folds this group (if enabled) into `state` inherited from the parents.
    void Apply(State& state) const;

    void Reflect(Fields& f);
    static void Operations(OperationTable<CanvasGroup>& ops);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace eng

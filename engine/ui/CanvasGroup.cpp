/*
 * Combines the opacity and pointer flags of nested groups into one State, either for a single
 * object through Resolve, or level by level through Apply for a caller that walks down the tree.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/RegisterComponent.h"

namespace eng {

DG_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = mathf::Clamp01(alpha);
}

void CanvasGroup::Apply(State& state) const {
    if (!enabled() || Destroyed()) return;
    // The reset must come before the multiplication: with 0.5 inherited and 0.8 here the result is
    // 0.4, but 0.8 when the parents are ignored.
    if (_ignoreParentGroups) state = State{};
    state.alpha *= _alpha;
    state.interactable = state.interactable && _interactable;
    state.blocksRaycasts = state.blocksRaycasts && _blocksRaycasts;
}

CanvasGroup::State CanvasGroup::Resolve(const GameObject* go) {
    // Collect upwards, then fold from the top so that ignoreParentGroups cuts off what lies above.
    const CanvasGroup* chain[64];
    size_t n = 0;
    for (const GameObject* g = go; g && n < 64; g = g->ParentObject())
        if (const auto* cg = g->GetComponent<CanvasGroup>()) chain[n++] = cg;
    State s;
    while (n > 0)
        chain[--n]->Apply(s);
    return s;
}

void CanvasGroup::Reflect(Fields& f) {
    f.Field("alpha", _alpha);
    f.Field("interactable", _interactable);
    f.Field("blocksRaycasts", _blocksRaycasts);
    f.Field("ignoreParentGroups", _ignoreParentGroups);
    // Field gets the member itself and bypasses SetAlpha, so the 0..1 range is restored here.
    _alpha = mathf::Clamp01(_alpha);
}

void CanvasGroup::Operations(OperationTable<CanvasGroup>& ops) {
    ops.Add("SetAlpha", &CanvasGroup::SetAlpha);
    ops.Add("SetInteractable", &CanvasGroup::SetInteractable);
    ops.Add("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

} // namespace eng

#include "game/assembly/AssemblePartGrid.h"

#include "engine/core/Fields.h"
#include "engine/core/RegisterComponent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/assembly/AssembleData.h"
#include "game/assembly/NearbyDrop.h"
#include "game/data/AssemblePartItem.h"
#include "game/data/KnapsackManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MsgCenter.h"
#include "game/framework/SysConst.h"

DG_REGISTER_COMPONENT(AssemblePartGrid);

void AssemblePartGrid::OnDrop(eng::PointerEventData& /*data*/) {
    KnapsackManager& knapsack = KnapsackManager::Instance();
    if (knapsack.LastID == GridId) return;
    const auto* part = dynamic_cast<const AssemblePartItem*>(knapsack.PickedItem);
    if (!part || part->AssembleType != Type) return; // goes back to its source when the drag ends
    knapsack.SwapItem(GridId);
    FitAspect(); // the picture keeps the part's shape, not the slot's first square

    // A filled vehicle slot takes no further drops and never starts a drag.
    if (GridImage) GridImage->SetRaycastTarget(false);
    if (GridCanvasGroup) {
        GridCanvasGroup->SetBlocksRaycasts(false);
        GridCanvasGroup->SetInteractable(false);
    }
    if (auto* own = GetComponent<eng::Image>()) {
        own->SetRaycastTarget(false);
        // The slot's own picture is the outline of the part to drop; it hides under the part and comes
        // back when the slot is opened again.
        if (!_outlineHidden) _outlineColor = own->color();
        _outlineHidden = true;
        own->SetColor({0, 0, 0, 0});
    }

    _messageData.Key = SysConst::MVC_AssetmblePanel_UpdateAssembleState;
    _messageData.Values = AssembleData(
        gameObject()->name(), GridItem && GridItem->ItemSprite ? GridItem->ItemSprite->name : std::string());
    MsgCenter::SendMessage(SysConst::MVC_AssemblePanel, _messageData);
    AudioManager::Instance()->PlayOneShot(SysConst::ASSET_AUDIO_BA_DRAGEND);
    DropEventCallBack(GridItem);
}

void AssemblePartGrid::InitState() {
    if (GridImage) GridImage->SetRaycastTarget(true);
    if (auto* own = GetComponent<eng::Image>()) {
        own->SetRaycastTarget(true);
        if (_outlineHidden) own->SetColor(_outlineColor);
    }
    _outlineHidden = false;
    if (GridCanvasGroup) {
        GridCanvasGroup->SetBlocksRaycasts(true);
        GridCanvasGroup->SetInteractable(true);
    }
}

void AssemblePartGrid::OnEnable() {
    NearbyDrop::Add(this);
}

void AssemblePartGrid::OnDisable() {
    NearbyDrop::Remove(this);
}

void AssemblePartGrid::OnDestroy() {
    NearbyDrop::Remove(this);
    BaseGrid::OnDestroy();
}

void AssemblePartGrid::Reflect(eng::Fields& f) {
    BaseGrid::Reflect(f);
    f.Enum("Type", Type, {"Body", "Whell", "Arm", "SArm", "Bucket"});
}

/*
 * Builds the grid in one pass: it sizes the cells, fills GetNetApp::apps and then starts the list
 * request. Start chooses the item count from the ad manager's screen flags, GetNetSPreadApp does
 * the layout, and AddCopies appends the further items. The template item goes in first and the
 * request comes last, because an item's position in `apps` decides which list entry it shows.
 */
#include "game/services/NetSpreadManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "game/services/AdManager.h"
#include "game/services/GetNetApp.h"
#include "game/services/NetApp.h"

DG_REGISTER_COMPONENT(NetSpreadManager);

void NetSpreadManager::Awake() {
    main = this;
}

void NetSpreadManager::Start() {
    if (_built) return;
    // Set before the components are checked, so a failed setup is reported once and not tried
    // again.
    _built = true;
    grid = GetComponent<eng::GridLayoutGroup>();
    getnet = GetComponent<GetNetApp>();
    eng::GameObject* first = gameObject()->ChildCount() > 0 ? gameObject()->ChildAt(0) : nullptr;
    netapp = first ? first->GetComponent<NetApp>() : nullptr;
    if (!grid || !getnet || !netapp) {
        eng::Log::Error("NetSpreadManager \"" + gameObject()->name() +
                        "\" needs a GridLayoutGroup, a GetNetApp and a NetApp on its first child");
        return;
    }
    AdManager* ads = AdManager::Instance();
    if (ads->isIphoneX)
        if (eng::RectTransform* rt = gameObject()->rectTransform())
            rt->SetAnchoredPosition(rt->anchoredPosition() + eng::Vec2{50, 0});
    // The 0 means no extra items on wide iOS screens, so the count is 5 or 4 whatever the width.
    GetNetSPreadApp(ads->isSceneIPAD ? 5 : 4, 0, eng::TextAnchor::MiddleLeft,
                    eng::GridLayoutGroup::Axis::Vertical, eng::GridLayoutGroup::Corner::LowerRight);
}

void NetSpreadManager::GetNetSPreadApp(int number, int ipad_number, eng::TextAnchor textAnchor,
                                       eng::GridLayoutGroup::Axis axis, eng::GridLayoutGroup::Corner corner) {
    // Start fills these pointers, so a call from outside before Start ends here.
    if (!grid || !getnet || !netapp) {
        eng::Log::Error("NetSpreadManager \"" + gameObject()->name() +
                        "\": no grid, list loader or item template");
        return;
    }
    grid->SetChildAlignment(textAnchor);
    grid->SetStartAxis(axis);
    grid->SetStartCorner(corner);

    eng::Transform* parent = transform()->parent();
    // The cast of a null grandparent gives null too, so one test covers both a missing and a
    // non-UI grandparent.
    auto* room = parent ? dynamic_cast<eng::RectTransform*>(parent->parent()) : nullptr;
    if (!room) {
        eng::Log::Warning("NetSpreadManager \"" + gameObject()->name() +
                          "\": no UI grandparent to fit into; cells keep their authored size");
    } else if (number > 0) {
        const eng::Vec2 size = room->size();
        const float available = 0.75f * (axis == eng::GridLayoutGroup::Axis::Vertical ? size.y : size.x);
        // Example: 5 items on a vertical axis in a room 1200 high have 900 available but need 5 *
        // 234 = 1170. So s = 900 / 5 / 234, about 0.77, giving cells of about 141.5 and gaps of
        // about 38.5, 180 together. In a room 1600 high, 1200 is available and the authored sizes
        // stay. The `ipad_number` items are not counted in this fit.
        if (static_cast<float>(number) * kCell >= available) {
            const float s = available / static_cast<float>(number) / kCell;
            grid->SetCellSize({kIconSize * s, kIconSize * s});
            grid->SetSpacing({kGap * s, kGap * s});
        }
    }

    // The template is itself item 0, so a `number` of 4 needs only 3 copies.
    getnet->apps.push_back(netapp);
    AddCopies(number - 1);
    if (eng::Platform::platform() == eng::RuntimePlatform::IPhonePlayer &&
        eng::Platform::ScreenWidth() >= 1400)
        AddCopies(ipad_number);
    getnet->GetApp();
}

void NetSpreadManager::GetNetSPreadApp(int number, eng::TextAnchor textAnchor,
                                       eng::GridLayoutGroup::Axis axis, eng::GridLayoutGroup::Corner corner,
                                       int ipad_number) {
    GetNetSPreadApp(number, ipad_number, textAnchor, axis, corner);
}

// A count of zero or less adds nothing. The first failure ends the loop, as the next copy would
// use the same template; items already added stay in the list and still get their entries.
void NetSpreadManager::AddCopies(int count) {
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = eng::Instantiate(itemTemplate, transform());
        NetApp* app = copy ? copy->GetComponent<NetApp>() : nullptr;
        if (!app) {
            eng::Log::Error("NetSpreadManager \"" + gameObject()->name() + "\": item template \"" +
                            itemTemplate + "\" is missing or has no NetApp");
            return;
        }
        getnet->apps.push_back(app);
    }
}

void NetSpreadManager::Reflect(eng::Fields& f) {
    f.Field("itemTemplate", itemTemplate);
}

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/TextAnchor.h"

class GetNetApp;
class NetApp;

namespace eng {
class Fields;
}

/// The cross-promotion grid: on an object with a GridLayoutGroup and a GetNetApp, whose first child is
/// the item template (a NetApp made from `itemTemplate`). The first time the object is active it lays out
/// 5 items on a tablet-shaped screen (4 otherwise), scaled to fit three quarters of its grandparent, and
/// starts the list request. Place it inside the start screen's promotion block, which is authored hidden
/// and shown by the start screen off Android (see game/services/README.md).
class NetSpreadManager : public eng::Component {
public:
    /// The most recently created grid, or null.
    static NetSpreadManager* Main() { return main.Live(); }

    eng::GridLayoutGroup* grid = nullptr;
    GetNetApp* getnet = nullptr;
    /// The item template: the NetApp on the first child.
    NetApp* netapp = nullptr;
    /// The template the item copies are made from; the first child must be made from it too.
    std::string itemTemplate = "ShareScene/UIPrefab/NetApp";

    /// Becomes Main.
    void Awake() override;
    /// The first showing builds the grid (once).
    void Start() override;

    /// Sets the grid's child alignment, start axis and start corner, scales cells and spacing down so
    /// that `number` items fit 0.75 of the grandparent's size along the start axis, makes the items
    /// (`number`, plus `ipad_number` on iOS screens at least 1400 pixels wide) and starts the list request.
    void GetNetSPreadApp(int number, int ipad_number, eng::TextAnchor textAnchor,
                         eng::GridLayoutGroup::Axis axis, eng::GridLayoutGroup::Corner corner);
    /// The same with the values in another order.
    void GetNetSPreadApp(int number, eng::TextAnchor textAnchor, eng::GridLayoutGroup::Axis axis,
                         eng::GridLayoutGroup::Corner corner, int ipad_number);

    void Reflect(eng::Fields& f);

    /// Icon size, gap, and their sum, in canvas pixels.
    static constexpr float kIconSize = 184, kGap = 50, kCell = kIconSize + kGap;

private:
    void AddCopies(int count);
    bool _built = false;
    static inline eng::Handle<NetSpreadManager> main;
};

/*
 * Fits root canvases to the window and lists them in drawing order. Enabling and disabling
 * maintain one shared list, from which RootCanvases picks and sorts the roots on each call.
 * ApplyScaler derives the region, then the scale, then the rectangle, and remembers the screen
 * size and hierarchy version it used, so that a repeated call returns early.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace eng {

DG_REGISTER_COMPONENT(Canvas);

namespace {
struct CanvasList {
    std::vector<Canvas*> enabled; // in enabling order
    std::vector<Canvas*> roots;
};
CanvasList& L() {
    static CanvasList l;
    return l;
}
} // namespace

void Canvas::SetReferenceResolution(Vec2 r) {
    _referenceResolution = r;
    // No real screen is -1 wide, so the next ApplyScaler sees a size change and recomputes
    // everything.
    _appliedWidth = -1;
}

void Canvas::SetAspectRange(float minAspect, float maxAspect) {
    _minAspect = minAspect;
    _maxAspect = maxAspect;
    _appliedWidth = -1;
}

// Both limits test the original aspect, so with minAspect not above maxAspect at most one side
// shrinks. A 2400x1080 screen limited to 16:9 has aspect 2.22: the width becomes 1920 and x is
// (2400 - 1920) / 2 = 240.
Rect Canvas::RegionFor(int w, int h, float minAspect, float maxAspect) {
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (w <= 0 || h <= 0) return {0, 0, std::max(fw, 0.0f), std::max(fh, 0.0f)};
    const float aspect = fw / fh;
    float rw = fw, rh = fh;
    if (maxAspect > 0 && aspect > maxAspect) rw = std::round(fh * maxAspect); // pillar-box
    if (minAspect > 0 && aspect < minAspect) rh = std::round(fw / minAspect); // letter-box
    return {std::floor((fw - rw) * 0.5f), std::floor((fh - rh) * 0.5f), rw, rh};
}

void Canvas::SetMatchWidthOrHeight(float m) {
    _matchWidthOrHeight = mathf::Clamp01(m);
    _appliedWidth = -1;
}

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject()->ParentObject();
    // The search starts at the parent, because from this object it would find this canvas itself.
    return !p || !p->GetComponentInParent<Canvas>(true);
}

void Canvas::Awake() {
    if (!gameObject()->rectTransform())
        Log::Warning("Canvas on \"" + gameObject()->name() +
                     "\" needs a RectTransform (\"rect\" in the node)");
}

void Canvas::OnEnable() {
    L().enabled.push_back(this);
    _appliedWidth = -1;
}

void Canvas::OnDisable() {
    auto& v = L().enabled;
    // Removal keeps the others in order, which decides between canvases of equal sortingOrder.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

const std::vector<Canvas*>& Canvas::RootCanvases() {
    CanvasList& l = L();
    // Re-parenting can turn a root canvas into a nested one; the check is cheap for a handful of canvases.
    l.roots.clear();
    for (Canvas* c : l.enabled)
        if (!c->Destroyed() && c->isRootCanvas()) l.roots.push_back(c);
    // A stable insertion sort: a handful of canvases, and no temporary buffer every frame.
    for (size_t i = 1; i < l.roots.size(); ++i) {
        Canvas* c = l.roots[i];
        size_t j = i;
        // The strict comparison keeps equal orders in enabling order: 5, 0, 0 becomes 0, 0, 5 with
        // the two zeros unswapped.
        for (; j > 0 && c->_sortingOrder < l.roots[j - 1]->_sortingOrder; --j)
            l.roots[j] = l.roots[j - 1];
        l.roots[j] = c;
    }
    return l.roots;
}

void Canvas::ApplyScaler() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || !isRootCanvas()) return;
    int w = Platform::ScreenWidth(), h = Platform::ScreenHeight();
    // Without a positive size the last layout stays; going on would divide by zero or take its
    // logarithm.
    if (w <= 0 || h <= 0 || _referenceResolution.x <= 0 || _referenceResolution.y <= 0) return;
    bool sizeChanged = w != _appliedWidth || h != _appliedHeight;
    if (!sizeChanged && _appliedHierarchy == World::HierarchyVersion()) return;
    _appliedHierarchy = World::HierarchyVersion();
    if (sizeChanged) {
        _appliedWidth = w;
        _appliedHeight = h;
        const float reference = _referenceResolution.x / _referenceResolution.y;
        // Only an exact 0 stands for the reference aspect; a negative limit passes through and
        // RegionFor ignores it.
        auto limit = [reference](float a) { return a == 0 ? reference : a; };
        _region = RegionFor(w, h, limit(_minAspect), limit(_maxAspect));
        _boxed = _region.width < static_cast<float>(w) || _region.height < static_cast<float>(h);
        // Blend the width and height ratios in log space, so that halfway between is a geometric mean.
        float lw = std::log2(_region.width / _referenceResolution.x);
        float lh = std::log2(_region.height / _referenceResolution.y);
        // With a 3840x1080 region and a 1920x1080 reference, lw is 1 and lh is 0, so a match of
        // 0.5 gives 2^0.5 = 1.41, where a plain average would give 1.5.
        _scale = std::exp2(lw + (lh - lw) * _matchWidthOrHeight);
        Vec3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vec3::One();
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        // Dividing by the parent's scale cancels it, leaving _scale as the scale on screen.
        rt->SetLocalScale({safeDiv(_scale, parentScale.x), safeDiv(_scale, parentScale.y), 1});
        if (!(rt->pivot() == Vec2{0.5f, 0.5f})) rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({_region.width / _scale, _region.height / _scale});
        const Vec2 centre = _region.center();
        rt->SetPosition({centre.x, centre.y, 0});
    }
    // A camera added later is set up too (the hierarchy changed).
    for (Transform* child : rt->children()) {
        GameObject* go = child->gameObject();
        // Only direct children are considered.
        Camera* cam = go->name() == "UICamera" ? go->GetComponent<Camera>() : nullptr;
        if (!cam) continue;
        const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
        if (cam->orthographicSize() != cy) cam->SetOrthographicSize(cy);
        Vec3 p = child->position();
        if (p.x != cx || p.y != cy) child->SetPosition({cx, cy, p.z});
    }
}

void Canvas::Reflect(Fields& f) {
    f.Field("referenceResolution", _referenceResolution);
    f.Field("matchWidthOrHeight", _matchWidthOrHeight);
    f.Field("sortingOrder", _sortingOrder);
    f.Field("minAspect", _minAspect);
    f.Field("maxAspect", _maxAspect);
    f.Field("barColor", _barColor);
}

} // namespace eng

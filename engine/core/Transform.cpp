/*
 * Treats local values as the source and derives world values from them on demand. Local setters
 * write a value and mark the whole subtree dirty; world getters call UpdateWorld, which refreshes
 * dirty ancestors first. World setters convert through the parent and end in the local setters, so
 * changes are marked along one path. Re-parenting also moves the object between its parent's child
 * list and a scene's root list.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

void Transform::MarkWorldDirty() {
    // Children are walked even when this one is already dirty: their change counts must move too.
    _changeCount++;
    _worldDirty = true;
    for (Transform* c : _children)
        c->MarkWorldDirty();
}

// Stopping at a clean transform works because MarkWorldDirty dirties every descendant, so a clean
// one has clean ancestors. Without rotation, a parent at x 10 with scale 2 puts local x 3 at 10 +
// 2 * 3 = 16.
void Transform::UpdateWorld() const {
    if (!_worldDirty) return;
    if (_parent) {
        _parent->UpdateWorld();
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = Vec3::Scale(_parent->_worldScale, _localScale);
        _worldPosition = _parent->_worldPosition +
                         _parent->_worldRotation.Rotate(Vec3::Scale(_parent->_worldScale, _localPosition));
    } else {
        _worldRotation = _localRotation;
        _worldScale = _localScale;
        _worldPosition = _localPosition;
    }
    _worldDirty = false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return; // would make a cycle
    // Read the world placement while the old parent is still linked; after the relink these
    // getters would answer for the new one.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    GameObject* go = gameObject();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        World::RemoveRoot(go);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    } else {
        // A detached object joins the active scene, whichever scene its old parent belonged to.
        World::AddRoot(go, World::ActiveScene());
    }
    MarkWorldDirty();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        // Scale has no world setter, so it is divided out per axis: world scale 6 under a parent
        // scale of 2 becomes local 3. Where the parent's axis is nearly zero, the world number is
        // kept as the local one.
        Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    OnParentChanged();
    World::MarkHierarchyChanged();
    go->UpdateActiveInHierarchy(!parent || parent->gameObject()->activeInHierarchy());
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        if (Scene* s = gameObject()->scene()) {
            auto& roots = s->roots();
            auto it = std::find(roots.begin(), roots.end(), gameObject());
            return static_cast<int>(it - roots.begin());
        }
        return 0;
    }
    auto& sib = _parent->_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index counts positions after removal, hence the clamp to the shortened list: moving A to 2
// in [A, B, C] leaves [B, C], then gives [B, C, A]. Roots are left where they are.
void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& sib = _parent->_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    World::MarkHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* c : _children)
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkWorldDirty();
}

// The angles are kept as given, not read back from the quaternion, so Rotate can add to them: 350
// plus 20 stays 370.
void Transform::SetLocalEulerAngles(Vec3 e) {
    _localEuler = e;
    _localRotation = Quat::Euler(e);
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quat q) {
    _localRotation = q;
    _localEuler = q.ToEuler();
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkWorldDirty();
}

Vec3 Transform::position() const {
    UpdateWorld();
    return _worldPosition;
}

void Transform::SetPosition(Vec3 p) {
    if (_parent)
        SetLocalPosition(_parent->InverseTransformPoint(p));
    else
        SetLocalPosition(p);
}

Quat Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quat q) {
    if (_parent)
        SetLocalRotation(_parent->rotation().Inverse() * q);
    else
        SetLocalRotation(q);
}

Vec3 Transform::lossyScale() const {
    UpdateWorld();
    return _worldScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    UpdateWorld();
    return _worldPosition + _worldRotation.Rotate(Vec3::Scale(_worldScale, local));
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. World x 16 under a parent
// at 10 with scale 2 gives 3; an axis scaled to nearly zero gives 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    UpdateWorld();
    Vec3 v = _worldRotation.Inverse().Rotate(world - _worldPosition);
    auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : 0.0f; };
    return {div(v.x, _worldScale.x), div(v.y, _worldScale.y), div(v.z, _worldScale.z)};
}

} // namespace eng

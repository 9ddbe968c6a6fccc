#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// Position, rotation (Euler degrees) and scale of an object, relative to its parent. World values are
/// cached and recomputed lazily after any change up the chain.
class Transform : public Component {
public:
    Transform* parent() const { return _parent; }
    /// Re-parents; with `worldPositionStays` the world placement is kept, otherwise the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Direct child by name (first match), or nullptr.
    Transform* Find(const std::string& name) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    Vec3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 e);
    Quat localRotation() const { return _localRotation; }
    void SetLocalRotation(Quat q);
    Vec3 localScale() const { return _localScale; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().ToEuler(); }
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }
    Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 eulerDelta) { SetLocalEulerAngles(_localEuler + eulerDelta); }

    /// Bumped at every change of this transform's world placement; observers (physics bodies) compare it.
    uint32_t ChangeCount() const { return _changeCount; }

protected:
    friend class GameObject;
    friend class World;
    void MarkWorldDirty();
    virtual void OnParentChanged() {}

    Vec3 _localPosition{};
    Vec3 _localEuler{};
    Quat _localRotation{};
    Vec3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

private:
    void UpdateWorld() const;
    mutable bool _worldDirty = true;
    mutable Vec3 _worldPosition{};
    mutable Quat _worldRotation{};
    mutable Vec3 _worldScale{1, 1, 1};
    uint32_t _changeCount = 0;
};

} // namespace eng

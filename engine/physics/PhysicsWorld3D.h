#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace eng {

class Collider3D;

/// The engine side of the 3D volumes (not for game code): the enabled volumes and the pairs that overlap.
class PhysicsWorld3D {
public:
    static PhysicsWorld3D& Get();
    LayerCollisionMatrix& layers() { return _layers; }
    void Add(Collider3D* c);
    void Remove(Collider3D* c);
    void Step();

private:
    struct Pair {
        Handle<Collider3D> a, b;
        bool trigger = false;
        bool seen = false;
    };
    bool Reports(Collider3D* a, Collider3D* b) const;

    LayerCollisionMatrix _layers;
    std::vector<Collider3D*> _colliders;
    std::unordered_map<uint64_t, Pair> _pairs;
    std::vector<uint64_t> _gone; // scratch
};

} // namespace eng

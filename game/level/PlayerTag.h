#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

/// The vehicle is recognised by the tag "Player" on the object that owns the touching collider.
struct PlayerTag {
    static inline const std::string kTag = "Player";
    /// Whether `other`'s object is tagged "Player".
    static bool Is(const eng::Collider2D* other) { return other && other->gameObject()->CompareTag(kTag); }
};

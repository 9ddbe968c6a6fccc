#pragma once

namespace eng {

/// Surface values of a 2D collider: friction (0 = ice) and bounciness (0 = no bounce, 1 = elastic).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
};

} // namespace eng

#pragma once

/// Conditions of the state machine's transitions; nullTransiton means none and is refused.
enum class Transitons {
    nullTransiton = 0,
    FindTarget = 1,
    LostTarget = 2,
};

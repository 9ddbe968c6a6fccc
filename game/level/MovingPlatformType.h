#pragma once

/// What a MovingPlatform does at the end of its node list.
enum class MovingPlatformType {
    BACK_FORTH = 0, ///< turn round and walk the list backward, then forward again
    LOOP = 1,       ///< head for the first node again
    ONCE = 2,       ///< stop at the last node
};

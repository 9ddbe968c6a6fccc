#pragma once

/// Identifiers of the state machine's states; nullStateId means none and is refused.
enum class StateId {
    nullStateId = 0,
    attack = 1,
    patrol = 2,
};

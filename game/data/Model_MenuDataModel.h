#pragma once
#include <cstdint>

/// The player's account values, the tip flag and the audio settings. Each is saved under its own tag
/// ("Gold", "Ticket", "Volume", "Mute", "Loop", "Tip").
class Model_MenuDataModel {
public:
    int32_t Gold = 0;
    int32_t Ticket = 0;
    /// Sound volume, 0..1.
    float Volume = 0.0f;
    /// All sound muted.
    bool Mute = false;
    /// The music loops.
    bool Loop = false;
    bool Tip = false;
};

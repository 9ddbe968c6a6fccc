#pragma once
#include <cstdint>

/// The boxes of a level at its finish: how many there are, and how many the transport took on.
struct BoxDelivery {
    int32_t delivered = 0;
    int32_t total = 0;
};

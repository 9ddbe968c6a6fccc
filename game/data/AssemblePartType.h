#pragma once
#include <cstdint>

/// The vehicle slot a part fits. The numbers are fixed; "Whell" is the interface's own spelling.
enum class AssemblePartType : int32_t { Body = 0, Whell = 1, Arm = 2, SArm = 3, Bucket = 4 };

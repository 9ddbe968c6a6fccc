#pragma once
#include <cstdint>

#include "engine/core/EngineOptions.h"

/// Runs `frames` headless frames of seeded random pointer input over the game (see Soak.cpp); prints the
/// memory curve and the warning and error lines met. Returns 0, or 1 when an exception escaped a frame,
/// the game quit, or resident memory grew by more than `maxGrowthKb` between the two halves of the run.
int RunSoak(const eng::EngineOptions& options, uint64_t frames, uint64_t seed, long maxGrowthKb);

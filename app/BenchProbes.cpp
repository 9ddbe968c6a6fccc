/*
 * Times the draw phase and the fixed steps by bracketing them with two engine systems, one at the
 * lowest order and one at the highest. The first stores a start time in a shared state, and the
 * last adds the time gone since then to a total. The static functions switch this on, clear it and
 * read it.
 */
#include "app/BenchProbes.h"

#include <chrono>
#include <limits>

#include "engine/core/EngineSystem.h"

namespace {
using Clock = std::chrono::steady_clock;

struct ProbeState {
    bool enabled = false;
    Clock::time_point drawStart, fixedStart;
    double draw = 0, fixed = 0;
    uint64_t fixedSteps = 0;
};
ProbeState& P() {
    static ProbeState p;
    return p;
}

/// Sorted before every other system: marks the start of a phase.
class BenchProbeFirst : public eng::EngineSystem {
public:
    int Order() const override { return std::numeric_limits<int>::min(); }
    void FixedStep(float) override {
        if (P().enabled) P().fixedStart = Clock::now();
    }
    void Draw() override {
        if (P().enabled) P().drawStart = Clock::now();
    }
};

/// Sorted after every other system: adds the phase's time.
class BenchProbeLast : public eng::EngineSystem {
public:
    int Order() const override { return std::numeric_limits<int>::max(); }
    void FixedStep(float) override {
        if (!P().enabled) return;
        P().fixed += std::chrono::duration<double>(Clock::now() - P().fixedStart).count();
        ++P().fixedSteps;
    }
    void Draw() override {
        if (P().enabled) P().draw += std::chrono::duration<double>(Clock::now() - P().drawStart).count();
    }
};

DG_ENGINE_SYSTEM(BenchProbeFirst);
DG_ENGINE_SYSTEM(BenchProbeLast);
} // namespace

void BenchProbes::SetEnabled(bool enabled) {
    // Leaves the totals as they are, so they can still be read after switching off. Switch between
    // frames: turned on inside a phase, the last probe would measure from an old start.
    P().enabled = enabled;
}
void BenchProbes::Reset() {
    P().draw = P().fixed = 0;
    P().fixedSteps = 0;
}
double BenchProbes::DrawSeconds() {
    return P().draw;
}
double BenchProbes::FixedStepSeconds() {
    return P().fixed;
}
uint64_t BenchProbes::FixedSteps() {
    return P().fixedSteps;
}

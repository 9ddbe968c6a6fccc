/*
 * Keeps the draw callbacks in one ordered, process-wide list and draws a frame by running them in
 * turn. RenderFrame first asks the cover tests which passes would be painted over and whether
 * black is needed underneath, then runs the passes by id and presents if asked. Drawing code
 * called from a pass reads the state it sets through InFrame, Hidden and FrameNumber.
 */
#include "engine/render/DrawPasses.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCopyCache.h"
#include "engine/render/SoftwareScaledCopy.h"
#include "engine/render/TextureLoader.h"

namespace eng {

namespace {

struct Pass {
    int id;
    int order;
    // Shared so that RenderFrame can hold the callback while it runs, even if the pass erases its
    // own entry or an addition moves the vector's elements.
    std::shared_ptr<std::function<void()>> draw;
    std::function<bool()> covers;
};

struct PassState {
    std::vector<Pass> passes; // sorted by order, then by addition
    int nextId = 1;
    bool inFrame = false;
    bool hidden = false;
    uint64_t frame = 0;
    bool (*covers)() = nullptr;
};

PassState& S() {
    static PassState s;
    return s;
}

} // namespace

int DrawPasses::Add(int order, std::function<void()> pass, std::function<bool()> covers) {
    PassState& s = S();
    int id = s.nextId++;
    // The first entry with a greater order, so equal orders keep the order of addition: adding 100
    // to 0, 100, 200 lands just before 200.
    auto at = std::upper_bound(s.passes.begin(), s.passes.end(), order,
                               [](int o, const Pass& p) { return o < p.order; });
    s.passes.insert(
        at, Pass{id, order, std::make_shared<std::function<void()>>(std::move(pass)), std::move(covers)});
    return id;
}

void DrawPasses::Remove(int id) {
    auto& passes = S().passes;
    passes.erase(std::remove_if(passes.begin(), passes.end(), [id](const Pass& p) { return p.id == id; }),
                 passes.end());
}

void DrawPasses::SetCoverTest(bool (*covers)()) {
    S().covers = covers;
}

bool DrawPasses::InFrame() {
    return S().inFrame;
}

bool DrawPasses::Hidden() {
    return S().hidden;
}

uint64_t DrawPasses::FrameNumber() {
    return S().frame;
}

void DrawPasses::RenderFrame(bool present) {
    SDL_Renderer* r = RenderDevice::Renderer();
    PassState& s = S();
    // A pass that asks for a frame gets none: a nested call returns before it touches the frame
    // number or the shared id list.
    if (!r || s.inFrame) return;
    s.inFrame = true;
    ++s.frame;
    SoftwareCopyCache::NextFrame();
    SoftwareScaledCopy::NextFrame();
    TextureLoader::NextFrame();
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    // The last pass that paints every pixel hides what the passes before it would draw.
    size_t firstShown = 0;
    bool covered = false;
    // Searches from the back and stops at the first hit. With four passes where 1 and 2 cover, it
    // stops at 2: passes 0 and 1 run hidden, and the test of 1 is not asked.
    for (size_t i = s.passes.size(); i-- > 0 && !covered;) {
        if (s.passes[i].covers && s.passes[i].covers()) {
            firstShown = i;
            covered = true;
        }
    }
    // The global test is asked only when no pass covers the output; it saves the clear but hides
    // no pass.
    if (!covered && (!s.covers || !s.covers())) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (DrawList::Recording()) DrawList::Add({nullptr, {}, {}, {0, 0, 0, 1}, true});
    }
    // A pass may add or remove passes; go by id so the list can change underneath.
    static std::vector<int> ids;
    ids.clear();
    for (auto& p : s.passes)
        ids.push_back(p.id);
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        auto it = std::find_if(s.passes.begin(), s.passes.end(), [id](const Pass& p) { return p.id == id; });
        // Removed earlier in this frame. A pass added during the frame is not in the ids and first
        // runs in the next one.
        if (it == s.passes.end()) continue;
        auto draw = it->draw; // the pass may remove itself while running
        s.hidden = i < firstShown;
        try {
            (*draw)();
        } catch (const std::exception& e) {
            Log::Error(std::string("a draw pass failed: ") + e.what());
        }
        s.hidden = false;
        // A pass may leave its own target or clip set; the next one must start on the whole
        // output.
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderSetClipRect(r, nullptr);
    }
    s.inFrame = false;
    if (present) RenderDevice::Present();
}

} // namespace eng

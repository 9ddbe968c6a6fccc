/*
 * Acts out a banner ad: a load finishes after a delay taken from the settings, and success
 * registers a draw pass that paints the strip. The delayed callback reaches the banner through a
 * weak reference to _alive, so it does nothing once Destroy has reset it. The draw pass holds a
 * plain reference instead, so it must be removed before the object goes away; the destructor does
 * this through Destroy.
 */
#include "engine/sdk/SimulatedBannerAd.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/sdk/SdkNotifications.h"

namespace eng {

SimulatedBannerAd::SimulatedBannerAd(std::string unitId, AdSize, AdPosition position)
    : _unitId(std::move(unitId)), _position(position), _alive(std::make_shared<SimulatedBannerAd*>(this)) {}

SimulatedBannerAd::~SimulatedBannerAd() {
    Destroy();
}

void SimulatedBannerAd::Load(const AdRequest&) {
    if (_destroyed) return;
    Log::Info("simulated banner " + _unitId + ": loading");
    // Read when the load starts, so changing the setting during the delay does not affect this
    // load.
    const bool fail = Settings::GetBool("simulatedAds.fail", false);
    SdkNotifications::PostAfter(Settings::GetNumber("simulatedAds.loadDelay", 1),
                                [alive = std::weak_ptr<SimulatedBannerAd*>(_alive), fail] {
                                    auto self = alive.lock();
                                    if (!self) return;
                                    SimulatedBannerAd& b = **self;
                                    if (fail) {
                                        Log::Warning("simulated banner " + b._unitId + ": failed to load");
                                        return;
                                    }
                                    b._loaded = true;
                                    // A repeated Load keeps the pass it already has, so the strip
                                    // is not drawn twice.
                                    if (b._drawPass < 0)
                                        b._drawPass = Graphics::AddDrawPass(300, [&b] { b.Draw(); });
                                    Log::Info("simulated banner " + b._unitId + ": loaded");
                                });
}

void SimulatedBannerAd::Draw() const {
    // The standard banner is 320 x 50 at 160 dpi; scale it with the screen's short side as phones do.
    const float w = static_cast<float>(Platform::ScreenWidth());
    const float h = static_cast<float>(Platform::ScreenHeight());
    // A 1080 x 2400 screen gives scale 3: a 960 x 150 strip at x = 60, with top = 2250 for the
    // bottom position.
    const float scale = std::max(1.0f, std::min(w, h) / 360.0f);
    const float bw = std::min(w, 320 * scale), bh = 50 * scale;
    const float x = (w - bw) * 0.5f;
    const float top = _position == AdPosition::Bottom ? h - bh : 0; // window pixels, top-left origin
    const Vec2 c[4] = {{x, top + bh}, {x, top}, {x + bw, top}, {x + bw, top + bh}};
    Graphics::FillQuad(c, {0.95f, 0.8f, 0.2f, 1});
    Graphics::DrawText("Banner ad (simulated)", bh * 0.4f, Color::Black(), c, 0, 0, false);
}

// Final: _destroyed makes every later Load return at once.
void SimulatedBannerAd::Destroy() {
    _destroyed = true;
    _loaded = false;
    _alive.reset();
    if (_drawPass >= 0) Graphics::RemoveDrawPass(_drawPass);
    _drawPass = -1;
}

} // namespace eng

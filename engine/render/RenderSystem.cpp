/*
 * Ties the render device to the engine's frame cycle. Init registers camera drawing as a draw pass
 * and opens a device; Draw runs the passes and sets `_drewThisFrame`, which EndFrame reads and
 * resets. A frame without a renderer therefore still gets its visibility update.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/EngineOptions.h"
#include "engine/core/EngineSystem.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/DrawPasses.h"
#include "engine/render/Graphics.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

/// Drawing of every frame: opens the renderer (window or offscreen), runs the draw passes, presents.
class RenderSystem : public EngineSystem {
public:
    int Order() const override { return 900; }

    bool Init(const EngineOptions& options) override {
        _headless = options.headless;
        // Headless runs (tests, scenarios) keep no cache unless they name a folder of their own.
        PictureCache::SetFolder(!options.cacheDir.empty() ? options.cacheDir
                                : options.headless        ? std::string()
                                                          : DeviceFacts::DefaultCacheFolder());
        // Shutdown leaves this flag set, so a second Init on the same object does not register the
        // pass twice.
        if (!_passAdded) {
            Graphics::AddDrawPass(0, [] { WorldRenderer::DrawCameras(); });
            DrawPasses::SetCoverTest(&WorldRenderer::CoversOutput);
            _passAdded = true;
        }
        WorldRenderer::InstallAutomationHooks();
        Graphics::SetDrawOnDemand(options.headless && options.noRender);
        // Succeeds with no renderer open: Draw then returns at once.
        if (options.headless && options.noRender) return true;
        SDL_Window* window = options.headless ? nullptr : SdlWindow::Get();
        bool ok = window ? RenderDevice::OpenWindow(window) : false;
        // Also the fallback when the window cannot be opened; Init fails only if this fails too.
        if (!ok) ok = RenderDevice::OpenOffscreen(Platform::ScreenWidth(), Platform::ScreenHeight());
        return ok;
    }

    void Draw() override {
        if (!RenderDevice::Renderer()) return;
        // Comes before the passes because a size change closes and reopens the renderer, which
        // destroys the textures made for it.
        RenderDevice::FollowOutputSize();
        DrawPasses::RenderFrame(true);
        _drewThisFrame = true;
    }

    void EndFrame() override {
        // Without drawing, renderer visibility still follows the cameras.
        if (!_drewThisFrame) WorldRenderer::UpdateVisibility();
        _drewThisFrame = false;
        TextRenderer::EndFrame();
    }

    void Shutdown() override {
        PictureCache::Finish();
        // Targets are released while the renderer still exists; Close destroys it along with its
        // remaining textures.
        WorldRenderer::ReleaseTargets();
        TextRenderer::Shutdown();
        RenderDevice::Close();
    }

private:
    bool _headless = false;
    bool _passAdded = false;
    bool _drewThisFrame = false;
};

DG_ENGINE_SYSTEM(RenderSystem);

} // namespace eng

/*
 * Keeps one grid item's icon hidden until its picture arrives, then shows it and owns the picture.
 * Start uses _texture to tell whether SetTexture has already run, so it does not hide an icon that
 * came early.
 */
#include "game/services/NetApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterComponent.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/services/AdManager.h"

DG_REGISTER_COMPONENT(NetApp);

void NetApp::Awake() {
    if (gameObject()->ChildCount() > 0) gameObject()->ChildAt(0)->SetActive(false);
}

void NetApp::Start() {
    if (!_texture) Awake();
}

void NetApp::SetTexture(std::unique_ptr<eng::Texture> texture) {
    eng::GameObject* go = gameObject();
    eng::GameObject* holder = go->ChildCount() > 1 ? go->ChildAt(1) : nullptr;
    eng::RawImage* image =
        holder && holder->ChildCount() > 0 ? holder->ChildAt(0)->GetComponent<eng::RawImage>() : nullptr;
    // Tested before anything changes: on failure the new texture is freed and the item stays as it
    // was. Finding the image also proves there are two children, so ChildAt(0) below is valid.
    if (!image) {
        eng::Log::Error("NetApp \"" + go->name() + "\": no RawImage on the first child of its second child");
        return;
    }
    _texture = std::move(texture);
    image->SetTexture(_texture.get());
    go->ChildAt(0)->SetActive(true);
}

void NetApp::SetClick(const std::string& url) {
    eng::Button* button = GetComponent<eng::Button>();
    if (!button) {
        eng::Log::Error("NetApp \"" + gameObject()->name() + "\": no Button on the item");
        return;
    }
    // The url is captured by copy because the listener outlives this call.
    button->onClick.AddListener([url] {
        eng::OpenUrl(url);
        AdManager::Instance()->LogEvent("点开始页互推荐");
    });
}

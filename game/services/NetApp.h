#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

/// One item of the cross-promotion grid, on an object that also carries a Button. Its first child is
/// hidden until the icon has arrived; the first child of its second child holds the RawImage that shows
/// the icon.
class NetApp : public eng::Component {
public:
    /// Hides the first child.
    void Awake() override;
    /// Hides the first child again unless the icon has come: a copy's children take their authored
    /// active state only after its creation step.
    void Start() override;
    /// Shows `texture` (the item keeps it) on the raw image and shows the first child.
    void SetTexture(std::unique_ptr<eng::Texture> texture);
    /// Adds a click action that opens `url` with the system (browser or store) and then sends the
    /// analytics event "点开始页互推荐". Each call adds one more action.
    void SetClick(const std::string& url);

    /// The icon shown, or null.
    const eng::Texture* texture() const { return _texture.get(); }

private:
    std::unique_ptr<eng::Texture> _texture;
};

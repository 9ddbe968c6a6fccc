#pragma once
#include <string>

namespace eng {

/// Fills the automation hooks the UI answers (screen point of UI objects, images showing a sprite),
/// chaining to hooks installed before for other objects. Installs once per process.
void InstallUIAutomationHooks();

/// Whether an image whose sprite is named `spriteName` shows the sprite `name`: equal, or `name`
/// followed by "(" ("Body03(Clone)" shows "Body03"; "Body030" does not).
bool SpriteNameShows(const std::string& spriteName, const std::string& name);

} // namespace eng

#pragma once

namespace eng {

/// Fills the automation hooks the UI answers (screen point of UI objects, images showing a sprite),
/// chaining to hooks installed before for other objects. Installs once per process.
void InstallUIAutomationHooks();

} // namespace eng

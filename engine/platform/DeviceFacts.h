#pragma once
#include <string>

#include "engine/platform/Platform.h"

namespace eng {

/// What the device itself says, one implementation per platform (DesktopDeviceFacts.cpp,
/// BrowserDeviceFacts.cpp). Platform asks these when the command line does not say otherwise.
namespace DeviceFacts {
/// The user's locale ("zh_CN.UTF-8", "en-US"), empty when unknown.
std::string Locale();
/// The platform the game runs on when none is named.
RuntimePlatform Platform();
/// The persistent folder when none is named.
std::string DefaultPersistentFolder();
/// The folder for files the game can always make again (rasterised pictures); empty when the platform
/// keeps none.
std::string DefaultCacheFolder();
/// Battery level 0..1, -1 when there is none or it cannot be read.
float BatteryLevel();
/// False when the window's OpenGL would be drawn by the processor: no graphics device, or software
/// OpenGL asked for (LIBGL_ALWAYS_SOFTWARE).
bool GraphicsDevice();
} // namespace DeviceFacts

} // namespace eng

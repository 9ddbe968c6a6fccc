#pragma once

namespace eng {

/// Called before SDL's video starts, which asks for the desktop's session bus (input methods, the
/// screensaver). Where none runs and none can be started, the bus is named as absent beforehand: libdbus,
/// left to find out by a failed launch, loses the buffer of the launch's answer (1,032 bytes a process).
/// Desktops look (DesktopSessionBus.cpp); a browser has no session bus (BrowserSessionBus.cpp).
void NameAbsentSessionBus();

} // namespace eng

#pragma once

namespace eng {

/// Keeps every shared library loaded now in memory until the process ends. Called before the window
/// closes: closing it unloads the graphics driver, whose allocations then lose the only pointers to them
/// and cannot even be named in a leak report, so the leak check at exit could not tell them from ours.
/// Desktops pin each library (DesktopLoadedLibraries.cpp); a browser loads none (BrowserLoadedLibraries.cpp).
void KeepLoadedLibrariesToExit();

} // namespace eng

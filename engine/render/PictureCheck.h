#pragma once
#include <string>

#include "engine/core/Automation.h"

namespace eng {

/// A pixel of the shrunk pictures differs when a colour channel is further apart than this (0..255).
constexpr int kPictureChannelThreshold = 40;

/// The automation runner's picture check: reads the current frame (drawing it when the run draws only
/// on demand), cuts the region, shrinks it (ShrinkFactorFor) and compares it with the reference PNG.
/// A failure writes the picture taken as <outputDir>/<name>.png and its differences as <name>-diff.png.
bool CheckPicture(const PictureCheckRequest& request, std::string& why);

} // namespace eng

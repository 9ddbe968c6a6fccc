#pragma once
#include <optional>
#include <string_view>

#include "engine/tween/Easing.h"

namespace eng {

/// The ease named in authored content ("Linear", "OutQuad", "InOutBack", ...; case-insensitive), or
/// nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace eng

#pragma once
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

/// The remote ad configuration: asks the promotion server whether promotion is on for this version of
/// the game, and shows or hides the start screen's promotion block and sets AdManager::showRecommend
/// to match. A reply that cannot be used changes nothing. The game never waits for it.
class RemoteAdConfig {
public:
    /// The request path and query.
    static constexpr const char* kPath = "/ads/conf?game=tiangouqiaolian";

    /// The routine the start screen starts after showing `recommend`:
    /// `StartCoroutine(RemoteAdConfig::GetAdNum(recommend))`. It ends with its owner; a `recommend` gone
    /// meanwhile is left alone.
    static eng::Routine GetAdNum(eng::Handle<eng::GameObject> recommend);

    /// Reads a configuration reply: promotion on or off, or nothing (with one log line saying why) when
    /// the body is not JSON, lacks "code", "data", "data"."version" or "data"."adNumber", or "code" or
    /// "adNumber" are not integers or "version" is not a text. Writes the three log lines of the reply.
    static std::optional<bool> ReadReply(const std::string& body, const std::string& appVersion);
};

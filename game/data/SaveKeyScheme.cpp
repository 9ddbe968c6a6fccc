/*
 * Composes the keys and file names under which values are saved, joining their pieces in a fixed
 * order. ComposeKey and FileName draw on the same two constants, so the file named in a key and
 * the bare file name agree.
 */
#include "game/data/SaveKeyScheme.h"

#include "engine/store/SaveKey.h"
#include "game/util/CommonUtils.h"

namespace {
constexpr std::string_view TagMarker = "&tag=";
constexpr std::string_view PlayerInfoFile = "PlayerInfo.txt";
} // namespace

std::string SaveKeyScheme::KeyFilePlayInfo(std::string_view password) {
    std::string suffix(PlayerInfoFile);
    suffix += "?encrypt=true&password=";
    // Encoding keeps a password such as "a&b" from reading as the start of another option; it
    // becomes "a%26b".
    suffix += eng::SaveKey::EncodePassword(password);
    return suffix;
}

std::string SaveKeyScheme::ComposeKey(std::string_view configFolder, std::string_view tag,
                                      std::string_view password) {
    std::string key(configFolder);
    key += TagMarker;
    key += tag;
    key += KeyFilePlayInfo(password);
    return key;
}

std::string SaveKeyScheme::FileName(std::string_view tag) {
    std::string name(TagMarker);
    name += tag;
    name += PlayerInfoFile;
    return name;
}

std::string SaveKeyScheme::LevelTag(std::string_view levelName) {
    return CommonUtils::FilterStringToStringNum(levelName);
}

// The prefix keeps the stars apart from the level's name, which is saved under the digits alone.
std::string SaveKeyScheme::StarsTag(std::string_view levelName) {
    return "Stars" + LevelTag(levelName);
}

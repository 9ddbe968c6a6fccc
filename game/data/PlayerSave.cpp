#include "game/data/PlayerSave.h"

#include "engine/core/Settings.h"
#include "game/data/SaveKeyScheme.h"
#include "game/framework/PathConst.h"

std::string PlayerSave::Key(std::string_view tag) {
    return KeyIn(PathConst::LocalConfigPath(), tag);
}

std::string PlayerSave::KeyIn(std::string_view configFolder, std::string_view tag) {
    // An empty password in the settings would leave the files keyed by nothing; keep the built-in one.
    const std::string& password = eng::Settings::SavePassword();
    return SaveKeyScheme::ComposeKey(configFolder, tag,
                                     password.empty() ? SaveKeyScheme::DefaultPassword : password);
}

#include "game/framework/SysConst.h"

#include "engine/core/Settings.h"
#include "engine/store/SaveKey.h"

std::string SysConst::KEYFILE_PLAYINFO() {
    // An empty password in the settings would leave the saves keyed by nothing; keep the built-in one.
    const std::string& password = eng::Settings::SavePassword();
    return "PlayerInfo.txt?encrypt=true&password=" +
           eng::SaveKey::EncodePassword(password.empty() ? "moqiufa90817263" : password);
}

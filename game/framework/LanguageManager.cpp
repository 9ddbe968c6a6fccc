/*
 * Reads the device language once at creation and keeps the answer in a static flag, so callers
 * need no instance.
 */
#include "game/framework/LanguageManager.h"

#include "engine/core/RegisterComponent.h"
#include "engine/platform/Platform.h"

DG_REGISTER_COMPONENT(LanguageManager);

bool LanguageManager::ReadLanguage() {
    const std::string& language = eng::Platform::SystemLanguage();
    // Another spelling or letter case counts as not Chinese.
    isChineseVersion =
        language == "ChineseSimplified" || language == "ChineseTraditional" || language == "Chinese";
    return isChineseVersion;
}

std::string LanguageManager::GetPushText(int text) {
    return std::to_string(text);
}

void LanguageManager::Awake() {
    ReadLanguage();
}

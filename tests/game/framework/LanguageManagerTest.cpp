#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/EngineOptions.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "game/framework/LanguageManager.h"
#include "support/TempFolder.h"

namespace {
void SetDeviceLanguage(const std::string& lang) {
    // The platform makes its persistent folder: one of this program's own, gone when it ends.
    static const testsupport::TempFolder data("dg-framework-lang");
    eng::EngineOptions o;
    o.lang = lang;
    o.dataDir = data.path().string();
    eng::Platform::Init(o);
}
} // namespace

TEST(LanguageManager, ChineseNamesGiveTheChineseVersionEverythingElseEnglish) {
    struct Case {
        const char* lang; // what the device reports (a system language name or a locale)
        bool chinese;
    };
    const Case cases[] = {
        {"ChineseSimplified", true},
        {"ChineseTraditional", true},
        {"Chinese", true},
        {"zh_CN.UTF-8", true},
        {"zh_TW", true},
        {"zh", true},
        {"English", false},
        {"Japanese", false},
        {"Unknown", false},
        {"xx_YY", false},   // an unknown locale is reported as "Unknown"
        {"chinese", false}, // not a system language name: the comparison is case-sensitive
    };
    for (const Case& c : cases) {
        SetDeviceLanguage(c.lang);
        EXPECT_EQ(LanguageManager::ReadLanguage(), c.chinese) << c.lang;
        EXPECT_EQ(LanguageManager::isChineseVersion, c.chinese) << c.lang;
    }
}

TEST(LanguageManager, ReadsTheLanguageWhenCreated) {
    SetDeviceLanguage("Chinese");
    LanguageManager::isChineseVersion = false;
    eng::GameObject::Create("GameRoot")->AddComponentByName("LanguageManager");
    EXPECT_TRUE(LanguageManager::isChineseVersion);
    SetDeviceLanguage("English");
    LanguageManager::ReadLanguage();
}

TEST(LanguageManager, PushTextIsTheDecimalNumber) {
    EXPECT_EQ(LanguageManager::GetPushText(0), "0");
    EXPECT_EQ(LanguageManager::GetPushText(-42), "-42");
    EXPECT_EQ(LanguageManager::GetPushText(2147483647), "2147483647");
}

// Dialog texts in the game's language: the settings and the instruction pages show one language, the one
// read at start-up, never the two side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/framework/LanguageManager.h"
#include "game/screens/LanguageText.h"
#include "game/util/TransformExtension.h"
#include "support/EngineTest.h"

namespace {
class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto o = testsupport::HeadlessOptions();
        o.assetsDir = std::string(DG_SOURCE_DIR) + "/assets";
        eng::Engine::Init(o);
        // The language flag is static and outlives the test, so its value is kept here and put
        // back in TearDown.
        _wasChinese = LanguageManager::isChineseVersion;
    }
    void TearDown() override { LanguageManager::isChineseVersion = _wasChinese; }

    /// A copy of a dialog template, its texts as shown.
    static std::vector<std::string> TextsOf(const std::string& dialog, bool chinese) {
        // The flag is set before the copy is made, so that the copy's texts come up in the
        // requested language. It stays set after the return, until the next call or TearDown.
        LanguageManager::isChineseVersion = chinese;
        auto asset = eng::Resources::LoadTemplate("ShareScene/UIPrefab/" + dialog);
        EXPECT_TRUE(asset) << dialog;
        std::vector<std::string> out;
        // EXPECT_TRUE records the failure but does not leave the function, so a missing template
        // needs its own return before the dereference.
        if (!asset) return out;
        eng::GameObject* copy = eng::Instantiate(*asset);
        std::vector<eng::Text*> texts;
        copy->GetComponentsInChildren<eng::Text>(texts, true);
        for (const eng::Text* t : texts)
            out.push_back(t->text());
        // The strings were copied into the result above, so the objects can go.
        eng::Object::Destroy(copy);
        return out;
    }
    // Looks at single bytes: "开" is E5 BC 80 in UTF-8, and its E5 falls in the range. The bytes
    // are read as unsigned because a signed char would make them negative and miss it.
    static bool HasChinese(const std::string& s) {
        for (unsigned char c : s)
            if (c >= 0xE4 && c <= 0xE9) return true; // lead bytes of the CJK ideographs in UTF-8
        return false;
    }
    // Two letters in a row make a word, so a lone letter such as a key name passes even in Chinese
    // text. Anything else resets the run: "A D" never gets past 1, while "Off" reaches 2 at its
    // second letter.
    static bool HasLatinWord(const std::string& s) {
        int run = 0;
        for (unsigned char c : s) {
            run = std::isalpha(c) ? run + 1 : 0;
            if (run >= 2) return true;
        }
        return false;
    }
    bool _wasChinese = false;
};

TEST_F(LanguageTextTest, SettingsAndInstructionsSpeakOneLanguage) {
    for (const char* dialog : {"SettingPanel", "InstructionPanel"}) {
        SCOPED_TRACE(dialog);
        for (const std::string& t : TextsOf(dialog, true))
            EXPECT_FALSE(HasLatinWord(t)) << "in Chinese: \"" << t << "\"";
        for (const std::string& t : TextsOf(dialog, false))
            EXPECT_FALSE(HasChinese(t)) << "in English: \"" << t << "\"";
    }
    // The loops above would also pass on empty lists; finding one known caption per language
    // proves that texts were read and that the language switched.
    const std::vector<std::string> zh = TextsOf("SettingPanel", true), en = TextsOf("SettingPanel", false);
    EXPECT_NE(std::find(zh.begin(), zh.end(), "开"), zh.end());
    EXPECT_NE(std::find(en.begin(), en.end(), "Off"), en.end());
}

TEST_F(LanguageTextTest, TheTextFollowsTheLanguageWheneverItIsShown) {
    eng::GameObject* go = eng::GameObject::Create("Caption");
    auto* text = go->AddComponent<eng::Text>();
    auto* language = go->AddComponent<LanguageText>();
    language->zh = "关";
    language->en = "Off";
    LanguageManager::isChineseVersion = false;
    // Both strings were assigned after the component was added, so they are applied by hand here.
    // The second half relies on switching the object off and on instead.
    language->Apply();
    EXPECT_EQ(text->text(), "Off");
    LanguageManager::isChineseVersion = true;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text->text(), "关");
    eng::Object::Destroy(go);
}
} // namespace

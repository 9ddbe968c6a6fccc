/*
 * Checks how a save key, a file path followed by options, is taken apart and when it is refused.
 * Parse splits the text into Path, Encrypt, Password and UnknownOptions, and Problem then gives an
 * empty string for a usable key or a message for a bad one. EncodePassword is the counterpart for
 * building keys: what it returns must come back from Parse unchanged. Messages must not repeat any
 * part of a password.
 */
#include <gtest/gtest.h>

#include "engine/store/SaveKey.h"

using eng::SaveKey;

TEST(SaveKey, SplitsPathAfterTheFileNameAndOptionsAtAmpersands) {
    // The "&" in the file name belongs to the path; ampersands separate options only after the "?"
    // that follows the file name.
    const SaveKey key = SaveKey::Parse("/cfg/&tag=GoldPlayerInfo.txt?encrypt=true&password=moqiufa90817263");
    EXPECT_EQ(key.Path, "/cfg/&tag=GoldPlayerInfo.txt");
    EXPECT_TRUE(key.Encrypt);
    EXPECT_EQ(key.Password, "moqiufa90817263");
    EXPECT_TRUE(key.UnknownOptions.empty());
    EXPECT_EQ(key.Problem(), "");
}

TEST(SaveKey, ReadsOptionVariants) {
    struct Case {
        const char* text;
        const char* path;
        bool encrypt;
        const char* password;
    };
    // Only the exact value "true" turns encryption on, empty options are skipped, and the later of
    // two encrypt options wins. Since the password takes the rest of the key, an encrypt option
    // placed after it is part of the password and has no effect.
    const Case cases[] = {
        {"/a/b.txt", "/a/b.txt", false, ""},
        {"/a/b.txt?", "/a/b.txt", false, ""},
        {"/a/b.txt?encrypt=false&password=x", "/a/b.txt", false, "x"},
        {"/a/b.txt?&&encrypt=true&&password=pw", "/a/b.txt", true, "pw"},
        {"/a/b.txt?encrypt=yes&password=pw", "/a/b.txt", false, "pw"},
        {"/a/b.txt?encrypt=false&encrypt=true&password=pw", "/a/b.txt", true, "pw"},
        // The password runs to the end of the key, whatever it holds.
        {"/a/b.txt?encrypt=true&password=moqiu&fa90817263", "/a/b.txt", true, "moqiu&fa90817263"},
        {"/a/b.txt?encrypt=true&password=p?q&encrypt=false", "/a/b.txt", true, "p?q&encrypt=false"},
        {"/a/b.txt?password=&encrypt=true", "/a/b.txt", false, "&encrypt=true"},
        // Percent-decoded; a "%" without two hex digits stays.
        {"/a/b.txt?encrypt=true&password=a%2Fb%26c%3f", "/a/b.txt", true, "a/b&c?"},
        {"/a/b.txt?encrypt=true&password=100%&%4", "/a/b.txt", true, "100%&%4"},
        // A "?" in a folder stays in the path; the options begin after the file name.
        {"/tmp/x/My?Games/IOS/config/&tag=GoldPlayerInfo.txt?encrypt=true&password=pw",
         "/tmp/x/My?Games/IOS/config/&tag=GoldPlayerInfo.txt", true, "pw"},
        {"/tmp/My?Games/b.txt", "/tmp/My?Games/b.txt", false, ""},
        {"rel?dir/b.txt?encrypt=true&password=pw", "rel?dir/b.txt", true, "pw"},
    };
    for (const Case& c : cases) {
        const SaveKey key = SaveKey::Parse(c.text);
        EXPECT_EQ(key.Path, c.path) << c.text;
        EXPECT_EQ(key.Encrypt, c.encrypt) << c.text;
        EXPECT_EQ(key.Password, c.password) << c.text;
    }
}

TEST(SaveKey, NamesUnknownOptionsWithoutTheirValues) {
    // "more=1" comes after "password=" and so belongs to the password; "passwd" is the only
    // unknown option left to report.
    const SaveKey key = SaveKey::Parse("/a/b.txt?encrypt=true&passwd=secret&password=pw&more=1");
    ASSERT_EQ(key.UnknownOptions.size(), 1u);
    EXPECT_EQ(key.UnknownOptions[0], "passwd");
}

TEST(SaveKey, EncodedPasswordsReadBackWhole) {
    // "%41" would be read as "A" if the percent sign were not encoded itself.
    for (const std::string password : {"moqiufa90817263", "moqiu&fa90817263", "a/b?c%d e", "关卡", "%41"}) {
        const std::string key = "/cfg/f.txt?encrypt=true&password=" + SaveKey::EncodePassword(password);
        EXPECT_EQ(SaveKey::Parse(key).Password, password) << key;
        EXPECT_EQ(SaveKey::Parse(key).Path, "/cfg/f.txt") << key;
    }
    EXPECT_EQ(SaveKey::EncodePassword("moqiufa90817263"), "moqiufa90817263"); // existing keys keep their form
}

TEST(SaveKey, OptionsLeftInThePathAreRefused) {
    // An unencoded "/" in a password would turn the key into a plain file named after the password.
    const SaveKey key = SaveKey::Parse("/cfg/f.txt?encrypt=true&password=se/cret");
    EXPECT_NE(key.Problem(), "");
    EXPECT_EQ(key.Problem().find("se/cret"), std::string::npos);
    EXPECT_EQ(key.Problem().find("cret"), std::string::npos);
}

TEST(SaveKey, ProblemsNeverShowThePassword) {
    // The three texts have no path at all, nothing whatever, and a folder without a file name.
    for (const char* text : {"?encrypt=true&password=hunter2", "", "/cfg/?password=hunter2"}) {
        const std::string problem = SaveKey::Parse(text).Problem();
        EXPECT_FALSE(problem.empty()) << text;
        EXPECT_EQ(problem.find("hunter2"), std::string::npos) << problem;
    }
    // Asking for encryption without giving a password is a problem, while a password without
    // encryption is not.
    EXPECT_NE(SaveKey::Parse("/cfg/a.txt?encrypt=true").Problem(), "");
    EXPECT_EQ(SaveKey::Parse("/cfg/a.txt?password=pw").Problem(), ""); // plain; the password goes unused
}

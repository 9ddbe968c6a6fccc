#include <gtest/gtest.h>

#include "engine/store/SaveKey.h"

using eng::SaveKey;

TEST(SaveKey, SplitsPathAtFirstQuestionMarkAndOptionsAtAmpersands) {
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
    const Case cases[] = {
        {"/a/b.txt", "/a/b.txt", false, ""},
        {"/a/b.txt?", "/a/b.txt", false, ""},
        {"/a/b.txt?encrypt=false&password=x", "/a/b.txt", false, "x"},
        {"/a/b.txt?password=p?q&encrypt=true", "/a/b.txt", true, "p?q"}, // later "?" belong to the options
        {"/a/b.txt?&&encrypt=true&&password=pw&", "/a/b.txt", true, "pw"},
        {"/a/b.txt?encrypt=true&password=one&password=two", "/a/b.txt", true, "two"},
        {"/a/b.txt?encrypt=yes&password=pw", "/a/b.txt", false, "pw"},
    };
    for (const Case& c : cases) {
        const SaveKey key = SaveKey::Parse(c.text);
        EXPECT_EQ(key.Path, c.path) << c.text;
        EXPECT_EQ(key.Encrypt, c.encrypt) << c.text;
        EXPECT_EQ(key.Password, c.password) << c.text;
    }
}

TEST(SaveKey, NamesUnknownOptionsWithoutTheirValues) {
    const SaveKey key = SaveKey::Parse("/a/b.txt?encrypt=true&passwd=secret&password=pw");
    ASSERT_EQ(key.UnknownOptions.size(), 1u);
    EXPECT_EQ(key.UnknownOptions[0], "passwd");
}

TEST(SaveKey, ProblemsNeverShowThePassword) {
    for (const char* text : {"?encrypt=true&password=hunter2", "", "/cfg/?password=hunter2"}) {
        const std::string problem = SaveKey::Parse(text).Problem();
        EXPECT_FALSE(problem.empty()) << text;
        EXPECT_EQ(problem.find("hunter2"), std::string::npos) << problem;
    }
    EXPECT_NE(SaveKey::Parse("/cfg/a.txt?encrypt=true").Problem(), "");
    EXPECT_EQ(SaveKey::Parse("/cfg/a.txt?password=pw").Problem(), ""); // plain; the password goes unused
}

/*
 * Checks that UTF-8 text is measured and cut by whole characters.
 */
#include <gtest/gtest.h>

#include "engine/tween/TextReveal.h"

TEST(TextReveal, CountsCharactersNotBytes) {
    // Each Chinese character takes three bytes, so a prefix of 4 is 3 + 3 + 1 + 1 = 8; 99 stops at
    // the full 18.
    struct Case {
        std::string text;
        size_t characters, prefix, prefixBytes;
    } cases[] = {
        {"", 0, 1, 0},
        {"abc", 3, 2, 2},
        {"目标UI不存在!", 8, 2, 6},
        {"目标UI不存在!", 8, 4, 8},
        {"目标UI不存在!", 8, 99, 18},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::Utf8Length(c.text), c.characters) << c.text;
        EXPECT_EQ(eng::Utf8PrefixBytes(c.text, c.prefix), c.prefixBytes) << c.text << " / " << c.prefix;
    }
}

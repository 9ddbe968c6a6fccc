/*
 * Runs one table of texts through both digit filters of CommonUtils, one answering with text and
 * the other with an optional 32-bit number.
 */
#include <gtest/gtest.h>

#include "game/util/CommonUtils.h"

TEST(CommonUtilsFilter, KeepsOnlyDigitsInOrder) {
    struct Case {
        const char* text;
        const char* digits;
        // Empty when there are no digits or too large a value, which keeps failure apart from the
        // real 0 of "Level00".
        std::optional<int32_t> number;
    };
    // Digits from separate places join into one number: "Wheel00_1" gives "001", hence 1.
    const Case cases[] = {
        {"Level00", "00", 0},
        {"Level03", "03", 3},
        {"Car07", "07", 7},
        {"Wheel00_1", "001", 1},
        {"1a2b3", "123", 123},
        {"关卡12进度", "12", 12},
        {"Level0000000000042", "0000000000042", 42}, // leading zeros count for nothing, however many
        {"L2147483647", "2147483647", 2147483647},
        {"L2147483648", "2147483648", std::nullopt}, // beyond 32 bits: no number
        {"Level-5", "5", 5},                         // a minus sign is not a digit
        {"Level", "", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::FilterStringToStringNum(c.text), c.digits) << c.text;
        EXPECT_EQ(CommonUtils::FilterStringToIntNum(c.text), c.number) << c.text;
    }
}

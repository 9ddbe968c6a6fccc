/*
 * Checks four small helpers that have nothing to do with each other: MD5 digests in several text
 * forms, formulas for a thrown body, descriptions looked up by a value's name, and an exception's
 * message. The lookup works through a PropFields specialisation, so a test enum and its table are
 * defined ahead of that test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/util/JsonAnlysisException.h"
#include "game/util/MD5Encrypt.h"
#include "game/util/PhysicsUtils.h"
#include "game/util/PropUtils.h"

TEST(MD5Encrypt, KnownDigestsInEachForm) {
    struct Case {
        const char* text;
        const char* hex32;
    };
    const Case cases[] = {
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"中文", "A7BAC2239FCDCB3A067903D8077C4A07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MD5Encrypt::md5(c.text, 32), c.hex32) << c.text;
        // The short form is the middle of the long one: for "abc", dropping 8 characters at each
        // end leaves 3CD24FB0D6963F7D.
        EXPECT_EQ(MD5Encrypt::md5(c.text, 16), std::string(c.hex32).substr(8, 16)) << c.text;
    }
    // A length other than 16 or 32 gives the 16 digest bytes as Base64, which takes 24 characters
    // with padding.
    EXPECT_EQ(MD5Encrypt::md5("abc", 64), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(MD5Encrypt::md5("abc", 0), "kAFQmDzST7DWlj99KOF/cg==");
    EXPECT_EQ(MD5Encrypt::md5("abc", -1).size(), 24u);
}

TEST(MD5Encrypt, EmptyTextGivesEmptyTextForEveryLength) {
    // Empty text is answered with empty text, not with the digest of zero bytes.
    for (int length : {16, 32, 64, 0, 7})
        EXPECT_EQ(MD5Encrypt::md5("", length), "") << length;
}

TEST(PhysicsUtils, BallisticFormulas) {
    const float g = 9.81f;
    EXPECT_NEAR(PhysicsUtils::GetTimeInTop(g / 2), 1.0f, 1e-5f);             // h = g t^2 / 2
    EXPECT_NEAR(PhysicsUtils::GetMaxPower(10), std::sqrt(g * 10), 1e-4f);    // 45 degrees: range v^2 / g
    // Only the size of gravity counts, not its sign: sqrt(2 * 2 / 20) is sqrt(0.2).
    EXPECT_NEAR(PhysicsUtils::GetTimeInTop(2, -20), std::sqrt(0.2f), 1e-5f); // another gravity
    const eng::Vec2 world = eng::Physics2D::gravity();
    eng::Physics2D::SetGravity({0, -20});
    EXPECT_NEAR(PhysicsUtils::GetTimeInTop(2), std::sqrt(0.2f), 1e-5f); // the physics world's by default
    // Gravity is shared by the whole process, and the checks below rely on g being 9.81 again.
    eng::Physics2D::SetGravity(world);

    const float distance = 8, hight = 3;
    const eng::Vec3 v = PhysicsUtils::GetForce(distance, hight);
    EXPECT_EQ(v.z, 0.0f);
    EXPECT_NEAR(v.y * v.y / (2 * g), hight, 1e-4f);  // the top is at the given height
    EXPECT_NEAR(2 * v.x * v.y / g, distance, 1e-4f); // and it lands at the given distance
}

namespace {
enum class PartKind { Body, Wheel, Arm };
} // namespace

template <> struct PropFields<PartKind> {
    static std::vector<PropField> Fields() {
        // Covers both ways to have no description: Wheel has a field without attributes, and Arm
        // has no field.
        return {{"Body", {PropAttribute("车身"), PropAttribute("ignored second")}}, {"Wheel", {}}};
    }
    // The result must match a field's name exactly, since that is how a value finds its
    // description.
    static std::string Name(PartKind kind) {
        switch (kind) {
        case PartKind::Body:
            return "Body";
        case PartKind::Wheel:
            return "Wheel";
        default:
            return "Arm";
        }
    }
};

TEST(PropUtils, DescriptionOfTheFieldNamedLikeTheValue) {
    EXPECT_EQ(PropUtils::GetDescByProperty(PartKind::Body), "车身");      // the first attribute
    EXPECT_EQ(PropUtils::GetDescByProperty(PartKind::Wheel), "描述为空"); // a field without one
    EXPECT_EQ(PropUtils::GetDescByProperty(PartKind::Arm), "描述为空");   // no such field
}

TEST(JsonAnlysisException, CarriesItsMessage) {
    EXPECT_STREQ(JsonAnlysisException("LevelData: not an array").what(), "LevelData: not an array");
    EXPECT_STREQ(JsonAnlysisException().what(), "JsonAnlysisException");
}

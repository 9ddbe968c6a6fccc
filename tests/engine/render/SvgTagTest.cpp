// Attributes of an SVG opening tag, as the picture loaders read a picture's size from it.
#include <gtest/gtest.h>

#include "engine/render/SvgTag.h"

using namespace eng;

TEST(SvgTag, ValuesAreFoundByTheirWholeName) {
    struct Case {
        const char* tag;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {R"(<svg width="640" height="360")", "height", "360"},
        {"<svg\twidth = '640px' ", "width", "640px"},
        // A longer name that ends in the one asked for is another attribute.
        {R"(<svg stroke-width="9" width="20")", "width", "20"},
        {R"(<svg stroke-width="9")", "width", ""},
        {R"(<svg viewBox="0 0 640 360")", "viewBox", "0 0 640 360"},
        // No quotes, or no closing quote: no value.
        {"<svg width=640", "width", ""},
        {R"(<svg width="640)", "width", ""},
        {"<svg widths", "width", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SvgTag::Value(c.tag, c.name), c.value) << c.tag;
}

TEST(SvgTag, FindGivesTheWholeAttributeToCutOut) {
    std::string tag = R"(<svg xmlns="x" width = "640" height="360")";
    size_t start = 0, end = 0;
    ASSERT_TRUE(SvgTag::Find(tag, "width", start, end));
    tag.erase(start, end - start);
    EXPECT_EQ(tag, R"(<svg xmlns="x"  height="360")");
    EXPECT_FALSE(SvgTag::Find(tag, "width", start, end));
}

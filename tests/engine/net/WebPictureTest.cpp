/*
 * Checks that pictures from the web are sized up from their header before they are decoded, so
 * that a small file cannot ask for a huge amount of memory. Encoded makes real pictures through
 * SDL_image, while PngDeclaring and JpegDeclaring build only the start of a file with a chosen
 * size. The first test sends both kinds, and other formats, through WebPicture::Decode; the second
 * calls the header reader and the budget check on their own.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/net/PictureHeader.h"
#include "engine/net/WebPicture.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A real picture of the given size, encoded by SDL_image.
std::string Encoded(int width, int height, bool jpeg) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // One flat colour survives JPEG compression almost unchanged, and its green value of 200 is
    // what the decoding test looks for.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    // Every call within a process uses the same name, which works because the file is removed
    // before the function returns.
    const fs::path file = fs::temp_directory_path() / ("dg-picture-" + std::to_string(getpid()));
    const int saved = jpeg ? IMG_SaveJPG(s, file.c_str(), 90) : IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns a string.
    EXPECT_EQ(saved, 0) << IMG_GetError();
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    fs::remove(file);
    return bytes.str();
}

std::string Big32(uint32_t v) {
    // Highest byte first, as PNG stores its numbers: 16000 is 0x3E80 and gives 00 00 3E 80. The
    // braces build the string from single characters, so zero bytes are kept.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
std::string Big16(uint32_t v) {
    // JPEG sizes have two bytes: 60000 is 0xEA60 and gives EA 60. Anything above 65535 would lose
    // its upper bits.
    return {static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG start declaring this size (1-bit grey, as a small file that would decode to a huge picture),
// followed by a little compressed data.
std::string PngDeclaring(uint32_t width, uint32_t height) {
    // The 13 is the length of the IHDR data: 4 bytes of width, 4 of height and 5 of format fields.
    // Pieces with zero bytes in them are given a length, because a plain literal would end at the
    // first zero. The checksums are just text, so the size has to be readable without verifying
    // them.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Big32(13) + "IHDR" + Big32(width) + Big32(height) +
           std::string("\x01\x00\x00\x00\x00", 5) + "CRC!" + Big32(4) + "IDAT" + "x\x9c\x03\x00" + "CRC!";
}

// A JPEG start: an APP0 segment, then a baseline frame header of this size.
std::string JpegDeclaring(uint32_t width, uint32_t height) {
    // A segment length counts its own two bytes: 16 is 2 + 14 for APP0, and 11 is 2 + 1 + 2 + 2 +
    // 4 for the frame header. Height comes before width in a JPEG frame.
    return std::string("\xFF\xD8\xFF\xE0", 4) + Big16(16) +
           std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) + "\xFF\xC0" + Big16(11) + "\x08" +
           Big16(height) + Big16(width) + std::string("\x01\x01\x11\x00", 4) + "\xFF\xDA";
}

} // namespace

TEST(WebPicture, OnlyPngAndJpegWithinThePixelBudgetAreDecoded) {
    const std::string png = Encoded(8, 8, false);
    const std::string jpeg = Encoded(16, 12, true);
    struct Case {
        const char* what;
        std::string bytes;
        const char* errorPart; // null: decodes
        int width = 0, height = 0;
    };
    // The budget is a number of pixels, not a side length: 512x512 and 1024x256 are both 262144
    // and pass, while 513x512 is 262656 and fails. 60000x60000 is 3.6 billion, more than a signed
    // 32-bit product can hold, so the comparison has to be made in a wider or unsigned type. Sizes
    // of zero, or of 2^31 and up for PNG, get an error of their own. Strings with zero bytes carry
    // explicit lengths, or they would be cut short.
    const Case cases[] = {
        {"small PNG", png, nullptr, 8, 8},
        {"small JPEG", jpeg, nullptr, 16, 12},
        {"PNG at the budget", Encoded(512, 512, false), nullptr, 512, 512},
        {"long thin PNG within the budget", Encoded(1024, 256, false), nullptr, 1024, 256},
        {"PNG one column over the budget", Encoded(513, 512, false), "513x512 pixels is larger than"},
        {"16000x16000 SVG in 122 bytes",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="16000" height="16000"><rect width="16000" height="16000"/></svg>)",
         "only PNG and JPEG"},
        {"SVG after an XML prolog", "<?xml version=\"1.0\"?><svg width=\"10\" height=\"10\"/>",
         "only PNG and JPEG"},
        {"1-bit PNG declaring 16000x16000", PngDeclaring(16000, 16000), "16000x16000 pixels is larger than"},
        {"PNG declaring 2^31x2^31", PngDeclaring(0x80000000u, 0x80000000u), "declares a size"},
        {"PNG declaring no width", PngDeclaring(0, 10), "declares a size"},
        {"JPEG declaring 60000x60000", JpegDeclaring(60000, 60000), "60000x60000 pixels is larger than"},
        {"JPEG declaring no height", JpegDeclaring(10, 0), "declares a size"},
        {"JPEG with image data before any frame", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6),
         "no JPEG frame"},
        {"JPEG segment running past the end", std::string("\xFF\xD8\xFF\xE0\x40\x00JFIF", 10),
         "no JPEG frame"},
        {"JPEG of only its first marker", std::string("\xFF\xD8\xFF", 3), "no JPEG frame"},
        {"PPM declaring 60000x60000", "P6\n60000 60000\n255\n\x01\x02\x03", "only PNG and JPEG"},
        {"GIF declaring 65535x65535", std::string("GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00", 13),
         "only PNG and JPEG"},
        {"BMP", std::string("BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14), "only PNG and JPEG"},
        {"TGA", std::string("\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x20\x00", 18),
         "only PNG and JPEG"},
        {"PNG cut in its header", png.substr(0, 20), "PNG header is missing"},
        {"PNG cut in half", png.substr(0, png.size() / 2), "not a picture"},
        {"JPEG cut in half", jpeg.substr(0, jpeg.size() / 2), "not a picture"},
        {"PNG with a header too small for its data", PngDeclaring(4, 4), "not a picture"},
        {"empty", "", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto picture = WebPicture::Decode(c.bytes, error);
        // A null errorPart marks a picture that must decode; otherwise the result must be null and
        // the error must contain the given words.
        if (!c.errorPart) {
            ASSERT_NE(picture, nullptr) << error;
            EXPECT_EQ(picture->Width(), c.width);
            EXPECT_EQ(picture->Height(), c.height);
            EXPECT_EQ(picture->Pixels()[1], 200); // green, RGBA order
        } else {
            EXPECT_EQ(picture, nullptr);
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        }
    }
}

TEST(WebPicture, HeaderSizeIsReadWithoutDecoding) {
    PictureHeader header;
    std::string error;
    // There is no image data after this header, so success shows that the size is read without any
    // decoding.
    ASSERT_TRUE(ReadPictureHeader(JpegDeclaring(300, 200), header, error)) << error;
    EXPECT_EQ(header.format, PictureFormat::Jpeg);
    EXPECT_EQ(header.width, 300u);
    EXPECT_EQ(header.height, 200u);
    // Fill bytes before a marker, a restart marker, and a progressive frame header.
    const std::string progressive = std::string("\xFF\xD8\xFF\xFF\xD0\xFF\xC2", 7) + Big16(11) + "\x08" +
                                    Big16(7) + Big16(9) + std::string("\x01\x01\x11\x00", 4);
    // After the start marker, the extra FF is filler and D0 is a marker with no length field. A
    // reader that took the next two bytes for a length would miss the frame at C2.
    ASSERT_TRUE(ReadPictureHeader(progressive, header, error)) << error;
    EXPECT_EQ(header.width, 9u);
    EXPECT_EQ(header.height, 7u);
    // A huffman table segment looks like a frame header but is skipped.
    const std::string table =
        std::string("\xFF\xD8\xFF\xC4", 4) + Big16(7) + std::string(5, '\0') + JpegDeclaring(5, 6).substr(2);
    // C4 lies among the frame markers C0 to CF but holds tables. Its length of 7 covers itself and
    // five zero bytes; substr(2) drops the second start marker, so the real frame follows inside
    // the same file.
    ASSERT_TRUE(ReadPictureHeader(table, header, error)) << error;
    EXPECT_EQ(header.width, 5u);
    EXPECT_EQ(header.height, 6u);
    // 70000 does not fit in 16 bits, so this also proves that all four width bytes are read.
    ASSERT_TRUE(ReadPictureHeader(PngDeclaring(70000, 4), header, error)) << error;
    EXPECT_EQ(header.format, PictureFormat::Png);
    EXPECT_EQ(header.width, 70000u);
    // Reading the header and judging it are separate steps: 70000 x 4 is 280000 pixels, above the
    // 262144 of the budget, although the header itself is valid.
    EXPECT_FALSE(FitsPictureBudget(header, error));
}

#include "engine/net/PictureHeader.h"

namespace eng {

namespace {

uint32_t Big16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8 | static_cast<uint8_t>(b[at + 1]);
}

uint32_t Big32(std::string_view b, size_t at) {
    return Big16(b, at) << 16 | Big16(b, at + 2);
}

// The first chunk of a PNG is its header: length 13, "IHDR", width, height (big-endian, 1 to 2^31 - 1).
bool ReadPng(std::string_view b, PictureHeader& out, std::string& error) {
    if (b.size() < 8 + 8 + 8 || Big32(b, 8) != 13 || b.substr(12, 4) != "IHDR") {
        error = "not a picture: the PNG header is missing or cut short";
        return false;
    }
    out = {PictureFormat::Png, Big32(b, 16), Big32(b, 20)};
    if (out.width == 0 || out.height == 0 || out.width > 0x7FFFFFFFu || out.height > 0x7FFFFFFFu) {
        error = "not a picture: the PNG header declares a size of " + std::to_string(out.width) + "x" +
                std::to_string(out.height);
        return false;
    }
    return true;
}

bool IsStartOfFrame(uint8_t marker) {
    // SOF0 to SOF15, but for the huffman table (C4), the reserved JPG marker (C8) and arithmetic (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments up to the first frame header, which holds the height and the width.
bool ReadJpeg(std::string_view b, PictureHeader& out, std::string& error) {
    size_t at = 2; // after the start-of-image marker
    while (at < b.size() && static_cast<uint8_t>(b[at]) == 0xFF) {
        while (at < b.size() && static_cast<uint8_t>(b[at]) == 0xFF)
            ++at; // fill bytes before the marker
        if (at >= b.size()) break;
        const uint8_t marker = static_cast<uint8_t>(b[at++]);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue; // no length follows
        if (marker == 0xD9 || marker == 0xDA) break;                        // end, or image data
        if (at + 2 > b.size()) break;
        const uint32_t length = Big16(b, at);
        if (length < 2 || at + length > b.size()) break;
        if (IsStartOfFrame(marker)) {
            if (length < 7) break;
            out = {PictureFormat::Jpeg, Big16(b, at + 5), Big16(b, at + 3)};
            if (out.width == 0 || out.height == 0) {
                error = "not a picture: the JPEG frame declares a size of " + std::to_string(out.width) +
                        "x" + std::to_string(out.height);
                return false;
            }
            return true;
        }
        at += length;
    }
    error = "not a picture: no JPEG frame header before the image data";
    return false;
}

} // namespace

bool ReadPictureHeader(std::string_view bytes, PictureHeader& out, std::string& error) {
    if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8))) return ReadPng(bytes, out, error);
    if (bytes.starts_with("\xFF\xD8\xFF")) return ReadJpeg(bytes, out, error);
    error = bytes.empty() ? "empty reply, no picture" : "not a picture: only PNG and JPEG are accepted";
    return false;
}

bool FitsPictureBudget(const PictureHeader& header, std::string& error) {
    if (static_cast<uint64_t>(header.width) * header.height <= kMaxWebPicturePixels) return true;
    error = "picture of " + std::to_string(header.width) + "x" + std::to_string(header.height) +
            " pixels is larger than the 512x512 allowed, refused";
    return false;
}

} // namespace eng

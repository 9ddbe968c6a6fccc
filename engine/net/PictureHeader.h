#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

/// The picture formats accepted from the network.
enum class PictureFormat { Png, Jpeg };

/// What a picture's first bytes declare, read without decoding anything.
struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

/// No downloaded picture may decode to more pixels than this (an icon is drawn at most 184 units wide).
constexpr uint64_t kMaxWebPicturePixels = 512 * 512;

/// Reads the format and the declared size of a PNG or JPEG from its header. False, with `error` saying
/// why, for any other format, or a header that is cut short, malformed or declares no size.
bool ReadPictureHeader(std::string_view bytes, PictureHeader& out, std::string& error);

/// True when a picture of this header fits the pixel budget; otherwise false with `error` naming its
/// size and the limit.
bool FitsPictureBudget(const PictureHeader& header, std::string& error);

} // namespace eng

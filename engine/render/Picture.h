#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// A plain picture in memory: 0xAARRGGBB pixels, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// The part of `source` inside the rectangle (x, y = top-left corner), clipped to the picture.
Picture Crop(const Picture& source, int x, int y, int width, int height);

/// The factor picture checks shrink a picture of that size by: its longer side ends at most 256 pixels.
int ShrinkFactorFor(int width, int height);

/// Each `factor` x `factor` block of `source` averaged into one pixel (blocks at the right and bottom
/// edges average what they hold). Small text and edge noise mostly vanish in the average.
Picture Shrink(const Picture& source, int factor);

/// How two pictures of the same size differ: a pixel differs when one of its colour channels is more than
/// `threshold` (0..255) apart; `box*` bounds the differing pixels.
struct PictureDifference {
    bool sameSize = true;
    int differing = 0;
    int total = 0;
    int boxLeft = 0, boxTop = 0, boxRight = -1, boxBottom = -1;
    double Fraction() const { return total ? static_cast<double>(differing) / total : 0.0; }
};
PictureDifference ComparePictures(const Picture& actual, const Picture& expected, int threshold);

/// A picture of the differences: differing pixels red, the rest a faint grey of the actual picture.
Picture DifferencePicture(const Picture& actual, const Picture& expected, int threshold);

/// PNG files of pictures; false (with `error` set) when the file cannot be read or written.
bool LoadPicture(const std::string& path, Picture& out, std::string& error);
bool SavePicture(const std::string& path, const Picture& picture, std::string& error);
/// The same file as SavePicture, written from the picture's own pixels, which are turned into the file's
/// byte order on the way (the picture is spent): no second picture of its size is made (a screenshot of a
/// 1080p frame would take another 8 MB).
bool SavePictureSpent(const std::string& path, Picture& picture, std::string& error);

} // namespace eng

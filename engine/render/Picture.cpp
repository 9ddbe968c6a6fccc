/*
 * Cuts, shrinks and compares pictures held in memory. Crop and Shrink return new pictures and
 * leave their source alone; ComparePictures counts the differing pixels and DifferencePicture
 * paints them, both by the same channel distance and threshold, so the red pixels are exactly the
 * counted ones.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {
int Channel(uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 0xffu);
}
// The largest gap among blue, green and red. Alpha is left out, so pixels that differ only in
// alpha count as equal.
int ChannelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
    return d;
}
} // namespace

Picture Crop(const Picture& source, int x, int y, int width, int height) {
    const int left = std::clamp(x, 0, source.width), top = std::clamp(y, 0, source.height);
    // The lower bound is `left`, so a negative width gives an empty picture. With x = -5 and width
    // 20 on a picture 100 wide, columns 0 to 14 remain.
    const int right = std::clamp(x + width, left, source.width);
    const int bottom = std::clamp(y + height, top, source.height);
    Picture out;
    out.width = right - left;
    out.height = bottom - top;
    out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col)
            out.pixels.push_back(source.At(col, row));
    return out;
}

int ShrinkFactorFor(int width, int height) {
    const int longer = std::max(width, height);
    // Division rounded up: 256 gives 1, 257 gives 2, and 1920 gives 8, which shrinks that side to
    // 240.
    return std::max(1, (longer + 255) / 256);
}

Picture Shrink(const Picture& source, int factor) {
    factor = std::max(1, factor);
    Picture out;
    // Rounded up so that a partial block gets its own pixel: 10 columns at factor 4 make 3 blocks,
    // the last 2 columns wide. Each block therefore holds at least one pixel and `count` is never
    // zero below.
    out.width = (source.width + factor - 1) / factor;
    out.height = (source.height + factor - 1) / factor;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int by = 0; by < out.height; ++by) {
        for (int bx = 0; bx < out.width; ++bx) {
            uint32_t sum[4] = {0, 0, 0, 0};
            uint32_t count = 0;
            for (int y = by * factor; y < std::min(source.height, (by + 1) * factor); ++y)
                for (int x = bx * factor; x < std::min(source.width, (bx + 1) * factor); ++x) {
                    const uint32_t p = source.At(x, y);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (p >> (8 * c)) & 0xffu;
                    ++count;
                }
            // Adding half the count rounds to nearest: a sum of 11 over 4 pixels gives 13 / 4 = 3,
            // not 2.
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p |= ((sum[c] + count / 2) / count) << (8 * c);
            out.pixels[static_cast<size_t>(by) * out.width + bx] = p;
        }
    }
    return out;
}

PictureDifference ComparePictures(const Picture& actual, const Picture& expected, int threshold) {
    PictureDifference d;
    if (actual.width != expected.width || actual.height != expected.height) {
        // The counts stay zero here, so Fraction() returns 0 as for equal pictures; callers must
        // look at sameSize first.
        d.sameSize = false;
        return d;
    }
    d.total = actual.width * actual.height;
    // The box starts inside out, so the first differing pixel sets all four edges. Both ends are
    // inclusive.
    d.boxLeft = actual.width;
    d.boxTop = actual.height;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            if (ChannelDistance(actual.At(x, y), expected.At(x, y)) <= threshold) continue;
            ++d.differing;
            d.boxLeft = std::min(d.boxLeft, x);
            d.boxTop = std::min(d.boxTop, y);
            d.boxRight = std::max(d.boxRight, x);
            d.boxBottom = std::max(d.boxBottom, y);
        }
    if (!d.differing) d.boxLeft = d.boxTop = 0;
    return d;
}

Picture DifferencePicture(const Picture& actual, const Picture& expected, int threshold) {
    Picture out = actual;
    const bool comparable = actual.width == expected.width && actual.height == expected.height;
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const uint32_t a = actual.pixels[i];
        if (comparable && ChannelDistance(a, expected.pixels[i]) > threshold) {
            out.pixels[i] = 0xffff0000u;
        } else {
            // The channel sum is at most 765, so the grey runs from 160 to 223 and fits a byte.
            // Pictures of unequal size come out all grey.
            const uint32_t grey = (Channel(a, 0) + Channel(a, 8) + Channel(a, 16)) / 12 + 160;
            out.pixels[i] = 0xff000000u | grey << 16 | grey << 8 | grey;
        }
    }
    return out;
}

} // namespace eng

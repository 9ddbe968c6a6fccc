#include "engine/render/StretchWindow.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

constexpr int kPrecision = 7;
constexpr uint32_t kFracOne = 1u << kPrecision;

/// Where one axis's destination pixels sample the source, as SDL works it out for a whole stretch.
struct Axis {
    int start = 0, step = 0; // 16.16 source position of destination pixel 0, and per pixel
    int leftPad = 0, rightPad = 0;
    int size = 0, sourceSize = 0;

    Axis(int src, int dst) : size(dst), sourceSize(src) {
        step = static_cast<int>((static_cast<uint32_t>(src) << 16) / static_cast<uint32_t>(dst));
        // The first pixel's centre at 0.5, rounded as SDL rounds it, moved back to the pixel's origin.
        const int64_t half = static_cast<int64_t>(step) * 0x8000;
        start = static_cast<int>((half + 0x8000) >> 16) - 0x8000;
        int sum = start;
        for (int i = 0; i < dst; ++i, sum += step) {
            if (sum < 0)
                ++leftPad;
            else if (static_cast<int>(static_cast<uint32_t>(sum) >> 16) > src - 2)
                ++rightPad;
        }
    }
    // The source index and weight of the next one (0..128) for destination pixel i.
    void Sample(int i, int& index, uint32_t& frac) const {
        if (i < leftPad) {
            index = 0;
            frac = 0;
        } else if (i > size - 1 - rightPad) {
            index = sourceSize - 2;
            frac = kFracOne;
        } else {
            const uint32_t fp = static_cast<uint32_t>(start + i * step);
            index = static_cast<int>(fp >> 16);
            frac = (fp >> (16 - kPrecision)) & (kFracOne - 1);
        }
    }
};

} // namespace

bool StretchWindow(const StretchSource& src, int fullW, int fullH, int x, int y, int w, int h, uint32_t* out,
                   int pitch) {
    if (!src.pixels || src.w < 2 || src.h < 2 || src.w > 0x7FFF || src.h > 0x7FFF || fullW <= 0 ||
        fullH <= 0 || fullW > 0xFFFF || fullH > 0xFFFF || x < 0 || y < 0 || w <= 0 || h <= 0 ||
        x + w > fullW || y + h > fullH)
        return false;
    const Axis across(src.w, fullW), down(src.h, fullH);
    // Where each column of the window samples, worked out once for all its rows.
    static thread_local std::vector<uint32_t> columns;
    if (columns.size() < static_cast<size_t>(w)) columns.resize(std::max<size_t>(static_cast<size_t>(w), 4096));
    for (int col = 0; col < w; ++col) {
        int ix = 0;
        uint32_t fw = 0;
        across.Sample(x + col, ix, fw);
        columns[static_cast<size_t>(col)] = static_cast<uint32_t>(ix) << 8 | fw;
    }
    for (int row = 0; row < h; ++row) {
        // Rows past the edges take one source row whole (SDL's padding rows have no vertical blend).
        const int i = y + row;
        int index = 0;
        uint32_t fh = 0;
        const bool padded = i < down.leftPad || i > fullH - 1 - down.rightPad;
        if (padded) {
            index = i < down.leftPad ? 0 : src.h - 1;
        } else {
            down.Sample(i, index, fh);
        }
        const auto* r0 = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(src.pixels) +
                                                           static_cast<std::ptrdiff_t>(index) * src.pitch);
        const uint32_t* r1 =
            padded ? r0 : reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(r0) + src.pitch);
        const uint64_t fh0 = fh, fh1 = kFracOne - fh;
        auto* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) +
                                                static_cast<std::ptrdiff_t>(row) * pitch);
#if defined(__SSE2__)
        // SDL's own arithmetic: 16-bit vertical sums, then both columns weighted and summed in 32 bits.
        const __m128i zero = _mm_setzero_si128();
        const __m128i up = _mm_set1_epi16(static_cast<short>(fh1)),
                      low = _mm_set1_epi16(static_cast<short>(fh0));
        for (int col = 0; col < w; ++col) {
            const uint32_t c = columns[static_cast<size_t>(col)];
            const uint32_t ix = c >> 8;
            const short fw = static_cast<short>(c & 0xFFu), fw1 = static_cast<short>(kFracOne - (c & 0xFFu));
            const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + ix));
            const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + ix));
            const __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), up),
                                            _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), low));
            const __m128i pairs = _mm_unpackhi_epi16(_mm_unpacklo_epi64(v, v), v);
            const __m128i sums = _mm_madd_epi16(pairs, _mm_set_epi16(fw, fw1, fw, fw1, fw, fw1, fw, fw1));
            const __m128i shifted = _mm_srli_epi32(sums, 2 * kPrecision);
            const __m128i packed = _mm_packs_epi32(shifted, shifted);
            dst[col] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
        }
#else
        // Two channels a word, each in a 32-bit lane: the sums of both directions fit before the one shift.
        auto spread = [](uint32_t p, int shift) {
            return static_cast<uint64_t>((p >> shift) & 0xFFu) |
                   static_cast<uint64_t>((p >> (shift + 16)) & 0xFFu) << 32;
        };
        for (int col = 0; col < w; ++col) {
            const uint32_t c = columns[static_cast<size_t>(col)];
            const uint32_t ix = c >> 8;
            const uint64_t fw = c & 0xFFu, fw1 = kFracOne - fw;
            const uint32_t a = r0[ix], b = r0[ix + 1], d = r1[ix], e = r1[ix + 1];
            uint32_t pixel = 0;
            for (int shift = 0; shift < 16; shift += 8) {
                const uint64_t left = fh1 * spread(a, shift) + fh0 * spread(d, shift);
                const uint64_t right = fh1 * spread(b, shift) + fh0 * spread(e, shift);
                const uint64_t v = (fw1 * left + fw * right) >> (2 * kPrecision);
                pixel |= static_cast<uint32_t>(v & 0xFFu) << shift | static_cast<uint32_t>((v >> 32) & 0xFFu)
                                                                         << (shift + 16);
            }
            dst[col] = pixel;
        }
#endif
    }
    return true;
}

} // namespace eng

/*
 * Checks the current frame, or one region of it, against a stored PNG and explains a failure in
 * `why`. The picture is cropped and shrunk before the comparison, so references are stored at the
 * shrunk size. With refresh set, a reference that is missing, unreadable, of another size or too
 * different is overwritten by the picture just taken, and the result is then whether that write
 * succeeded. A reference within tolerance is left alone even on refresh.
 */
#include "engine/render/PictureCheck.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
// Takes a fraction, not a percentage: 0.0123 gives "1.23%".
std::string Percent(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", fraction * 100.0);
    return text;
}

bool WriteReference(const fs::path& path, const Picture& picture, std::string& why) {
    std::error_code ec;
    // An error here is not reported by itself; if the folder cannot be used, SavePicture fails and
    // fills `why`.
    fs::create_directories(path.parent_path(), ec);
    if (!SavePicture(path.string(), picture, why)) return false;
    Log::Info("picture " + path.string() + ": reference written");
    return true;
}

// Keeps what the failing check saw next to the scenario's other output, for a look.
std::string SaveFailure(const PictureCheckRequest& r, const Picture& taken, const Picture* expected) {
    // The returned text is appended to the failure message, so without an output folder it is
    // simply empty.
    if (r.outputDir.empty()) return {};
    std::error_code ec;
    fs::create_directories(r.outputDir, ec);
    const fs::path shot = fs::path(r.outputDir) / (r.name + ".png");
    std::string error;
    if (!SavePicture(shot.string(), taken, error)) return "; " + error;
    std::string note = "; taken: " + shot.string();
    // Null when there is no reference or its size differs, since the difference picture needs
    // matching pixels.
    if (expected) {
        const fs::path diff = fs::path(r.outputDir) / (r.name + "-diff.png");
        if (SavePicture(diff.string(), DifferencePicture(taken, *expected, kPictureChannelThreshold), error))
            note += ", differences in red: " + diff.string();
    }
    return note;
}
} // namespace

bool CheckPicture(const PictureCheckRequest& r, std::string& why) {
    Picture frame;
    if (!Graphics::ReadFrame(frame, "picture " + r.name)) {
        why = "nothing is drawn in this run";
        return false;
    }
    int x = 0, y = 0, w = frame.width, h = frame.height;
    if (r.region) {
        x = r.x, y = r.y, w = r.width, h = r.height;
        if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > frame.width || y + h > frame.height) {
            why = "the region lies outside the " + std::to_string(frame.width) + "x" +
                  std::to_string(frame.height) + " frame";
            return false;
        }
    }
    // The factor follows from the size of the cut, so changing a region's size can also change the
    // size its reference must have.
    const int factor = ShrinkFactorFor(w, h);
    const Picture taken = Shrink(r.region ? Crop(frame, x, y, w, h) : frame, factor);
    const fs::path reference = fs::path(r.referenceDir) / (r.name + ".png");

    std::error_code ec;
    if (!fs::exists(reference, ec)) {
        if (r.refresh) return WriteReference(reference, taken, why);
        why = "no reference picture " + reference.string() + " (scripts/refresh-pictures writes it)" +
              SaveFailure(r, taken, nullptr);
        return false;
    }
    Picture expected;
    if (!LoadPicture(reference.string(), expected, why))
        return r.refresh && WriteReference(reference, taken, why);

    const PictureDifference d = ComparePictures(taken, expected, kPictureChannelThreshold);
    if (!d.sameSize) {
        if (r.refresh) return WriteReference(reference, taken, why);
        why = "the picture is " + std::to_string(taken.width) + "x" + std::to_string(taken.height) +
              " once shrunk, its reference " + reference.string() + " is " + std::to_string(expected.width) +
              "x" + std::to_string(expected.height) + SaveFailure(r, taken, nullptr);
        return false;
    }
    // Fraction() runs from 0 to 1 while the tolerance is in percent: 0.004 becomes 0.4 and passes
    // a tolerance of 0.5. Equality passes too.
    if (d.Fraction() * 100.0 <= r.tolerancePercent) return true;
    if (r.refresh) return WriteReference(reference, taken, why);
    // The box of differing pixels in window pixels, so the line says where to look.
    auto px = [&](int v, int origin) { return std::to_string(origin + v * factor); };
    // Box edges are scaled back by the shrink factor and moved by the region's origin. With factor
    // 2 and a region at x 100, columns 10 to 14 read as 120..130; the + 1 takes in the full width
    // of the last shrunk pixel.
    why = "differs from " + reference.string() + " in " + Percent(d.Fraction()) + " of its pixels (allowed " +
          Percent(r.tolerancePercent / 100.0) + "), within x " + px(d.boxLeft, x) + ".." +
          px(d.boxRight + 1, x) + ", y " + px(d.boxTop, y) + ".." + px(d.boxBottom + 1, y) +
          " of the window" + SaveFailure(r, taken, &expected);
    return false;
}

} // namespace eng

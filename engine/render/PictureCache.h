#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace eng {

/// Rasterised pictures kept on disk between runs, so that a start does not rasterise again what the last
/// one did. An entry is keyed by the picture file's content, the pixel size and the rasteriser's version;
/// it holds the pixels with a checksum. A damaged or truncated entry is ignored with one log line, removed,
/// and written again once the picture is rasterised. Entries are written on a worker, never fsynced (a
/// lost entry is only rasterised again), and the folder is kept under a size budget, oldest out first.
/// Off (nothing read or written) while no folder is set: headless runs and tests name their own.
/// Engine-internal (render).
class PictureCache {
public:
    /// The folder of the entries (created when first written); empty turns the cache off.
    static void SetFolder(std::string folder);
    static const std::string& Folder();
    /// Whether pictures of this size are worth an entry (large ones: small ones rasterise faster than a
    /// file opens) and the cache is on.
    static bool Wanted(int width, int height);
    /// The cached pixels of a picture whose file holds `content`, rasterised at width x height (a new
    /// 32-bit RGBA surface the caller frees), or nullptr when there is no usable entry.
    static SDL_Surface* Load(std::string_view content, int width, int height);
    /// The same read into `into` (32-bit RGBA rows, of the entry's size); false when there is no usable
    /// entry (its pixels are then left undefined).
    static bool LoadInto(std::string_view content, SDL_Surface* into);
    /// Writes an entry with a copy of the surface's pixels (32-bit RGBA) on a worker.
    static void Store(std::string_view content, const SDL_Surface* pixels);
    /// Returns when every entry handed to Store is written (or failed).
    static void Finish();
    /// The entry's file for a picture (tests).
    static std::string EntryPath(std::string_view content, int width, int height);
    /// The size budget of the folder, in bytes.
    static constexpr uint64_t kBudgetBytes = 256ull << 20;
};

} // namespace eng

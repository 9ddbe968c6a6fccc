/*
 * Keeps large rasterised pictures in files and reads them back only after checking them. Store
 * copies the pixels and starts a worker that runs Write, which puts the entry in place and then
 * calls Trim; Load allocates a surface and leaves the reading to LoadInto. The folder name and the
 * list of running writes live in one shared state, whose mutex guards the list. Reading and
 * writing use the same name, header and hash, so a change to any of these must be made for both
 * sides.
 */
#include "engine/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Exactly eight characters with no terminating zero, so it is copied and compared by size, not as
// a string.
constexpr char kMagic[8] = {'D', 'G', 'P', 'I', 'X', 'E', 'L', 'S'};
// Entries of another layout or rasteriser version are not found (their name differs), not damaged.
constexpr uint32_t kLayout = 1;
// The rasteriser's version: SDL_image's, whose nanosvg the engine's copy follows, and a revision of the
// engine's own changes, raised whenever the pixels a picture comes out with change. Revision 1: a picture
// cut into bands has exactly the pixels of the whole picture, whatever the number of bands (older entries,
// named after SDL_image's version alone, held pixels that followed the processors of the run that made them).
constexpr uint32_t kRasteriserRevision = 1;
// Packs version and revision into one number: version 1.2.3 with revision 1 would give 10203 * 100
// + 1 = 1020301. The revision has two decimal digits before it would run into the patch level.
constexpr uint32_t kRasteriser =
    (SDL_IMAGE_MAJOR_VERSION * 10000 + SDL_IMAGE_MINOR_VERSION * 100 + SDL_IMAGE_PATCHLEVEL) * 100 +
    kRasteriserRevision;
// The limit is on the area, not the sides: 1024 x 64 just reaches it.
constexpr long kSmallestPixels = 256 * 256;

struct Header {
    char magic[8];
    uint32_t layout, rasteriser, width, height;
    uint64_t content;  // hash of the picture file
    uint64_t checksum; // hash of the pixels
};
// The struct goes to the file as raw bytes: 8 + 4 * 4 + 2 * 8 = 40 leaves no padding. A changed
// field needs a new kLayout, or old entries would be read with the wrong meaning.
static_assert(sizeof(Header) == 40);

struct CacheState {
    std::string folder;
    std::mutex writes; // the list of writes in progress
    std::vector<std::future<void>> pending;
};

CacheState& S() {
    static CacheState s;
    return s;
}

uint64_t HashBytes(const void* data, size_t size) {
    // FNV-1a over 8-byte words, then the tail byte by byte: fast enough for a screen of pixels.
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = 0xcbf29ce484222325ull;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        // Copied out with memcpy because the data need not be aligned for 8-byte reads.
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001b3ull;
        // Multiplication carries changes only towards the high bits; this brings them back down so
        // that they affect the low bits too.
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// Keeps the folder under its budget: the oldest entries go first.
void Trim(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    uint64_t total = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        // Unfinished files end in ".tmp-" and a process id, so they are neither counted nor
        // removed here.
        if (it->path().extension() != ".pixels") continue;
        const uint64_t size = it->file_size(ec);
        if (ec) continue;
        total += size;
        entries.emplace_back(it->last_write_time(ec), it->path());
    }
    if (total <= PictureCache::kBudgetBytes) return;
    // Pairs sort by time first, so the oldest entry leads. With fifteen entries of 20 MiB, removal
    // goes from 300 to 280, 260 and 240 MiB and stops there, below the 256 MiB budget.
    std::sort(entries.begin(), entries.end());
    for (const auto& [time, path] : entries) {
        if (total <= PictureCache::kBudgetBytes) break;
        const uint64_t size = fs::file_size(path, ec);
        if (fs::remove(path, ec)) total -= ec ? 0 : size;
    }
}

void Write(const std::string& folder, const std::string& path, const Header& header,
           const std::vector<unsigned char>& pixels) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Written under a temporary name in the same folder, so that a reader never finds a
    // half-written entry under the final one. The process id keeps two running processes from
    // sharing a temporary file.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            Log::Warning("picture cache: cannot write " + path +
                         " (the picture is rasterised again next time)");
            return;
        }
    }
    // The stream was closed at the end of the block above, so its buffer is flushed before the
    // file takes its final name. An existing entry of that name is replaced.
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        Log::Warning("picture cache: cannot write " + path + " (the picture is rasterised again next time)");
        return;
    }
    // Trimming comes after the rename so that the new entry counts towards the budget.
    Trim(folder);
}

} // namespace

void PictureCache::SetFolder(std::string folder) {
    // Waits first, so that no write into the old folder is still running once the new one is set.
    Finish();
    S().folder = std::move(folder);
}

const std::string& PictureCache::Folder() {
    return S().folder;
}

bool PictureCache::Wanted(int width, int height) {
    // The signs are tested before the area, since two negative sides would multiply to a positive
    // one.
    return !S().folder.empty() && width > 0 && height > 0 &&
           static_cast<long>(width) * height >= kSmallestPixels;
}

std::string PictureCache::EntryPath(std::string_view content, int width, int height) {
    char name[96];
    // 16 hash digits, up to 10 digits for each of the four numbers, the separators and the
    // extension make at most 67 characters for positive sizes, well inside the buffer.
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%u-%u.pixels",
                  static_cast<unsigned long long>(HashBytes(content.data(), content.size())), width, height,
                  kLayout, kRasteriser);
    return (fs::path(S().folder) / name).string();
}

SDL_Surface* PictureCache::Load(std::string_view content, int width, int height) {
    // LoadInto tests this again, but asking here avoids allocating a surface when the cache is off
    // or the picture too small.
    if (!Wanted(width, height)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s && LoadInto(content, s)) return s;
    if (s) SDL_FreeSurface(s);
    return nullptr;
}

bool PictureCache::LoadInto(std::string_view content, SDL_Surface* into) {
    if (!into || into->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    const int width = into->w, height = into->h;
    if (!Wanted(width, height)) return false;
    const std::string path = EntryPath(content, width, height);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false; // not cached yet
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t bytes = rowBytes * static_cast<size_t>(height);
    // Closes the file before removing it and returns false, so that each check can return its
    // result directly. With the file gone, the next lookup is a plain miss.
    auto damaged = [&](const char* why) {
        in.close();
        Log::Warning("picture cache: damaged entry ignored and rebuilt: " + path + " (" + why + ")");
        std::error_code ec;
        fs::remove(path, ec);
        return false;
    };
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return damaged("truncated header");
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.layout != kLayout ||
        h.rasteriser != kRasteriser)
        return damaged("not an entry of this version");
    // The file name already carries these values; checking the header as well catches a file that
    // was renamed or copied over another.
    if (static_cast<int>(h.width) != width || static_cast<int>(h.height) != height ||
        h.content != HashBytes(content.data(), content.size()))
        return damaged("another picture's entry");
    // The pixels are read in one call, which needs rows without padding. The entry is not at fault
    // here, so it is kept.
    if (static_cast<size_t>(into->pitch) != rowBytes) return false; // never for 32-bit rows of this size
    if (!in.read(static_cast<char*>(into->pixels), static_cast<std::streamsize>(bytes)))
        return damaged("truncated pixels");
    // The checksum covers only the expected bytes, so anything after them has to be noticed
    // separately.
    if (in.peek() != std::char_traits<char>::eof()) return damaged("longer than its pixels");
    if (HashBytes(into->pixels, bytes) != h.checksum) return damaged("checksum");
    return true;
}

void PictureCache::Store(std::string_view content, const SDL_Surface* pixels) {
    if (!pixels || !Wanted(pixels->w, pixels->h) || pixels->format->format != SDL_PIXELFORMAT_RGBA32) return;
    const int w = pixels->w, h = pixels->h;
    // The worker needs its own pixels, since the caller may free the surface at once. Rows are
    // packed without the surface's pitch padding, which gives the checksum the same bytes that
    // LoadInto hashes.
    std::vector<unsigned char> copy(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(copy.data() + static_cast<size_t>(y) * w * 4,
                    static_cast<const char*>(pixels->pixels) + static_cast<size_t>(y) * pixels->pitch,
                    static_cast<size_t>(w) * 4);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.layout = kLayout;
    header.rasteriser = kRasteriser;
    header.width = static_cast<uint32_t>(w);
    header.height = static_cast<uint32_t>(h);
    header.content = HashBytes(content.data(), content.size());
    header.checksum = HashBytes(copy.data(), copy.size());
    CacheState& s = S();
    std::lock_guard<std::mutex> lock(s.writes);
    // Drops finished writes so that the list does not grow with each Store. Those still running
    // must stay: destroying the last future from std::async would block until its task ends.
    std::erase_if(s.pending, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Folder and path are captured by value, so the task does not touch the shared state.
    s.pending.push_back(
        std::async(BackgroundLaunch(), [folder = s.folder, path = EntryPath(content, w, h), header,
                                        copy = std::move(copy)] { Write(folder, path, header, copy); }));
}

void PictureCache::Finish() {
    CacheState& s = S();
    std::vector<std::future<void>> pending;
    {
        std::lock_guard<std::mutex> lock(s.writes);
        // The list is taken under the lock but waited for outside it, so Store is not held up
        // meanwhile. Writes added after the swap are not waited for.
        pending.swap(s.pending);
    }
    for (auto& f : pending)
        f.wait();
}

} // namespace eng

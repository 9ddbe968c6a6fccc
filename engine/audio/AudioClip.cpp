/*
 * Turns resource paths into shared sounds and hands their samples to the mixer. Load goes through
 * one cache and reads a plain file just far enough to learn its length, or builds a layered clip
 * from the plain clips a ".json" file names. Decoding waits until Chunk is called with the mixer
 * open, so clips can be loaded, measured and recorded without a device. ReleaseChunks has to run
 * while the mixer is still open, since it frees through it; the clips stay cached and decode again
 * later.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/FirstUses.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

namespace {

// Keyed by the path as the caller wrote it. A null value is a remembered failure, so an unreadable
// sound is neither read nor logged again.
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Reads a little-endian number by starting at its highest byte: 44 AC 00 00 becomes 0xAC44, 44100.
// The caller keeps at + bytes within the data, and eight bytes is the most that fits.
uint64_t Le(const std::string& d, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<size_t>(i)]);
    return v;
}

// Seconds of a RIFF/WAVE file, from its format and data chunks; < 0 when it is not one.
float WavLength(const std::string& d) {
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) return -1;
    uint64_t byteRate = 0, dataSize = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const std::string id = d.substr(at, 4);
        const uint64_t size = Le(d, at + 4, 4);
        if (id == "fmt " && at + 16 <= d.size()) byteRate = Le(d, at + 8 + 8, 4);
        // A size larger than what is left in the file, as in a truncated recording, counts just
        // the bytes present.
        if (id == "data") dataSize = std::min<uint64_t>(size, d.size() - at - 8);
        // RIFF chunks are padded to an even size that the size field leaves out: a chunk of 5
        // bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // Also keeps the division below from dividing by zero. With a byte rate of 176400, 88200 data
    // bytes last 0.5 s.
    if (byteRate == 0) return -1;
    return static_cast<float>(static_cast<double>(dataSize) / static_cast<double>(byteRate));
}

// Seconds of an Ogg Vorbis file: the last page's granule position over the sample rate.
float OggLength(const std::string& d) {
    size_t id = d.find("\x01vorbis");
    if (d.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > d.size()) return -1;
    // The rate sits 12 bytes past the packet's start: 7 for the marker, 4 for the version and 1
    // for the channel count.
    const uint64_t rate = Le(d, id + 12, 4);
    size_t last = d.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > d.size()) return -1;
    // A last position of 96000 samples at a rate of 48000 gives 2 s.
    return static_cast<float>(static_cast<double>(Le(d, last + 6, 8)) / static_cast<double>(rate));
}

// The layers a ".json" clip names, loaded from beside it; empty (with one log line) when it is malformed or
// a layer is missing.
std::vector<AudioClip::Layer> ReadLayers(const std::string& text, const std::string& resourcePath,
                                         const std::string& file) {
    std::vector<AudioClip::Layer> layers;
    // "Music/Tune" gives "Music/"; without a slash npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = resourcePath.substr(0, resourcePath.find_last_of('/') + 1);
    try {
        const nlohmann::json doc = nlohmann::json::parse(text);
        for (const auto& entry : doc.at("layers")) {
            const std::string name = entry.at("clip").get<std::string>();
            auto layer = AudioClip::Load(folder + name);
            // Layered clips cannot be nested, which keeps the forwarding in Chunk one level deep.
            if (!layer || !layer->layers().empty()) {
                Log::Warning("layered sound " + file +
                             ": layer "
                             " + name + "
                             " is not a sound file beside it");
                return {};
            }
            layers.push_back({layer, std::clamp(entry.value("gain", 1.0f), 0.0f, 4.0f)});
        }
    } catch (const std::exception& e) {
        Log::Warning("layered sound " + file + " unreadable: " + e.what());
        return {};
    }
    if (layers.empty()) Log::Warning("layered sound " + file + " names no layers");
    return layers;
}

} // namespace

AudioClip::AudioClip(std::string name, std::string file, float length)
    : _name(std::move(name)), _file(std::move(file)), _length(length) {}

AudioClip::~AudioClip() {
    if (_chunk && Audio::MixerOpen()) Mixer()->FreeChunk(_chunk);
}

// With no file path Chunk returns nullptr without trying to decode, and the clip stays out of the
// cache.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), std::string(), length);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    FirstUses::Count();
    auto file = Resources::FindFile(resourcePath, {".wav", ".ogg", ".json"});
    // Not cached, unlike an unreadable file: the next Load of this path searches again.
    if (!file) return nullptr; // callers decide how a missing sound is reported
    auto data = Resources::ReadFile(*file);
    if (data && file->extension() == ".json") {
        cache[resourcePath] = nullptr; // a layer naming its own file finds nothing
        auto layers = ReadLayers(*data, resourcePath, file->string());
        if (layers.empty()) return nullptr;
        float longest = 0;
        for (const Layer& l : layers)
            longest = std::max(longest, l.clip->length());
        auto clip = std::make_shared<AudioClip>(file->stem().string(), std::string(), longest);
        clip->_layers = std::move(layers);
        cache[resourcePath] = clip;
        return clip;
    }
    float length = -1;
    // A file that was found but could not be read keeps -1 and is reported with the malformed
    // ones.
    if (data) length = file->extension() == ".ogg" ? OggLength(*data) : WavLength(*data);
    if (length < 0) {
        Log::Warning("sound file unreadable (not a WAVE or Ogg Vorbis file): " + file->string());
        cache[resourcePath] = nullptr;
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(file->stem().string(), file->string(), length);
    cache[resourcePath] = clip;
    return clip;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

void AudioClip::ReleaseChunks() {
    for (auto& [path, clip] : Cache()) {
        if (!clip || !clip->_chunk) continue;
        Mixer()->FreeChunk(clip->_chunk);
        // Cleared so that Chunk decodes again and the destructor does not free the same samples
        // twice.
        clip->_chunk = nullptr;
    }
}

Mix_Chunk* AudioClip::Chunk() const {
    if (!_layers.empty()) return _layers.front().clip->Chunk();
    // A closed mixer is not marked as a failure, so a later call can still decode; a failed decode
    // is, so it is tried and logged once.
    if (_chunk || _chunkFailed || _file.empty() || !Audio::MixerOpen()) return _chunk;
    _chunk = Mixer()->LoadWAV(_file.c_str());
    if (!_chunk) {
        _chunkFailed = true;
        Log::Warning("sound cannot be decoded: " + _file + " (" + SDL_GetError() + ")");
    }
    return _chunk;
}

} // namespace eng

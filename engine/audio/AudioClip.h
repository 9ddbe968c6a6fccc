#pragma once
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

/// A sound loaded from a resource file (".wav" or ".ogg"), or a layered one described by a ".json" file:
/// {"layers": [{"clip": "Tune_Beat"}, {"clip": "Tune_Melody", "gain": 0.8}]} names sound files beside it
/// that play together, each looping on its own length from the same moment. Loops of lengths with no common
/// divisor make a long piece that does not repeat for the product of their lengths, from a few seconds of
/// sound. Immutable once loaded; shared by sources.
class AudioClip {
public:
    struct Layer {
        std::shared_ptr<const AudioClip> clip;
        float gain = 1;
    };

    /// Loads "Resources/<resourcePath>.wav|.ogg|.json" (cached by path). nullptr when absent (silently: the
    /// caller names the missing sound in its own words) or unreadable (one log line). The clip's name is the
    /// file name without its ending.
    static std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
    /// Forgets cached clips (tests).
    static void ClearCache();
    /// Frees the mixer's samples of every cached clip (the mixer is about to close); they are decoded again
    /// on their next use with an open mixer.
    static void ReleaseChunks();
    /// A clip with no samples (tests and generated sounds); `length` in seconds.
    static std::shared_ptr<AudioClip> Create(std::string name, float length);

    AudioClip(std::string name, std::string file, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    /// Length in seconds (of a layered clip: its longest layer).
    float length() const { return _length; }
    /// The layers of a layered clip, the first setting the pace (empty for a plain sound).
    const std::vector<Layer>& layers() const { return _layers; }
    const std::string& file() const { return _file; }

    /// The mixer's samples (a layered clip: its first layer's), loaded on first use; nullptr when the mixer
    /// is closed or loading failed (logged once). Engine-internal.
    Mix_Chunk* Chunk() const;

private:
    std::string _name;
    std::string _file;
    float _length = 0;
    std::vector<Layer> _layers;
    mutable Mix_Chunk* _chunk = nullptr;
    mutable bool _chunkFailed = false;
};

} // namespace eng

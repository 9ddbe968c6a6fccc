#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

/// A sound loaded from a resource file (".wav" or ".ogg"). Immutable once loaded; shared by sources.
class AudioClip {
public:
    /// Loads "Resources/<resourcePath>.wav|.ogg" (cached by path). nullptr when absent (silently: the
    /// caller names the missing sound in its own words) or unreadable (one log line). The clip's name is the
    /// file name without its ending.
    static std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
    /// Forgets cached clips (tests).
    static void ClearCache();
    /// A clip with no samples (tests and generated sounds); `length` in seconds.
    static std::shared_ptr<AudioClip> Create(std::string name, float length);

    AudioClip(std::string name, std::string file, float length);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    /// Length in seconds.
    float length() const { return _length; }
    const std::string& file() const { return _file; }

    /// The mixer's samples, loaded on first use; nullptr when the mixer is closed or loading failed
    /// (logged once). Engine-internal.
    Mix_Chunk* Chunk() const;

private:
    std::string _name;
    std::string _file;
    float _length = 0;
    mutable Mix_Chunk* _chunk = nullptr;
    mutable bool _chunkFailed = false;
};

} // namespace eng

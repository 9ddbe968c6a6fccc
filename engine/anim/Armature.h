#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/tween/Easing.h"

namespace eng {

class CanvasGroup;
class Fields;

/// One keyframe of one part: the values it names (others carry over from the previous key) and the ease
/// towards the next key.
struct ArmatureKey {
    float time = 0;
    bool hasPosition = false, hasRotation = false, hasScale = false, hasAlpha = false;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    Ease ease = Ease::Linear;
};

struct ArmatureClip {
    std::string name;
    float duration = 0;
    std::map<std::string, std::vector<ArmatureKey>> tracks; // part name -> keys by time
};

/// A parsed armature file: the parts (object nodes in the scene format, built under the player's object)
/// and the named clips.
struct ArmatureData {
    std::string file;
    nlohmann::json parts;
    std::map<std::string, ArmatureClip> clips;
    /// Parses an armature file's JSON; malformed clips log one line naming the file and are skipped.
    static std::shared_ptr<const ArmatureData> Parse(const nlohmann::json& j, const std::string& file);
    /// Loads (and caches) a resource path such as "ShareScene/Armature/StartTitle".
    static std::shared_ptr<const ArmatureData> Load(const std::string& resourcePath);
};

/// The skeletal-style clip player: builds its armature's named parts (pictures or texts) as children, and
/// plays named clips of keyframed position, rotation, scale and alpha per part. Alpha goes through a
/// CanvasGroup on UI parts. `Play(name, times)` with times 0 plays without end; when the last pass of a
/// clip ends, the complete listeners get the clip's name.
class ArmatureComponent : public Component {
public:
    void Reflect(Fields& f);
    static void Operations(OperationTable<ArmatureComponent>& ops);

    void Awake() override;
    /// Builds the parts of `data` under this object (replacing none) and starts `autoPlay` if set.
    void SetData(std::shared_ptr<const ArmatureData> data);
    void Update() override;

    /// Starts `clip` from its beginning; `playTimes` 0 = without end. Unknown clips log and change nothing.
    void Play(const std::string& clip, int playTimes = 1);
    void PlayOnce(const std::string& clip) { Play(clip, 1); }
    /// Stops where it stands (no complete event).
    void Stop();
    bool IsPlaying() const { return _playing; }
    const std::string& CurrentClip() const { return _clip ? _clip->name : _none; }
    bool HasClip(const std::string& clip) const;
    /// Listeners of the "complete" event, in the order added; they receive the completed clip's name.
    void AddCompleteListener(std::function<void(const std::string&)> fn) {
        _complete.push_back(std::make_shared<std::function<void(const std::string&)>>(std::move(fn)));
        _calling.reserve(_complete.size());
    }
    /// Shows the pose of the current clip at `time` seconds (tests, authoring).
    void Seek(float time);

    std::string armature; // resource path of the armature file
    std::string autoPlay; // clip to play when created (empty: none)
    int autoPlayTimes = 0;

private:
    /// A track of the current clip with the part it moves, found once when the clip starts.
    struct Binding {
        Handle<GameObject> part;
        const std::vector<ArmatureKey>* keys = nullptr;
        Handle<CanvasGroup> group; // the part's alpha, once a key has set one
    };
    void Bind();
    void Apply(float time);
    static const std::string _none;
    std::shared_ptr<const ArmatureData> _data;
    std::map<std::string, Handle<GameObject>> _parts;
    const ArmatureClip* _clip = nullptr;
    std::vector<Binding> _bindings;
    float _time = 0;
    int _timesLeft = 0; // 0 = endless
    bool _playing = false;
    using Listener = std::shared_ptr<std::function<void(const std::string&)>>;
    std::vector<Listener> _complete;
    // Reused when a clip completes, so telling the listeners allocates nothing: the listeners as they
    // were (one may add another) and the clip's name (one may start another clip).
    std::vector<Listener> _calling;
    std::string _completedName;
};

} // namespace eng

/*
 * Turns armature JSON into keyframed clips and plays them on objects built from the same data.
 * Parse checks the input, sorts each part's keys and fills in values they leave out, so playback
 * can rely on ordered, non-empty tracks; Load caches the result by resource path. SetData builds
 * the parts and records them by name, Play ties the chosen clip's tracks to those parts, and
 * Update advances the time and has Apply write the pose. The clip and key pointers used in
 * playback point into the shared _data, so they are valid only while it is held.
 */
#include "engine/anim/Armature.h"

#include <algorithm>

#include "engine/core/FirstUses.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/RegisterComponent.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/EaseNames.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

using nlohmann::json;

namespace {
// A single number fills both axes, so a scale of 2 reads as {2, 2}. On any other shape `out` is
// untouched and the false result becomes the key's has-flag.
bool ReadVec2(const json& j, Vec2& out) {
    if (j.is_number()) {
        out = {j.get<float>(), j.get<float>()};
        return true;
    }
    if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    return false;
}

// Adds `name` and every descendant to the part table, keeping the first object of each name.
void IndexParts(GameObject* go, std::map<std::string, Handle<GameObject>>& parts) {
    // The object goes in before its children, and emplace never overwrites, so on a name clash the
    // outer or earlier object is the one that tracks move.
    parts.emplace(go->name(), Handle<GameObject>(go));
    for (size_t i = 0; i < go->ChildCount(); ++i)
        IndexParts(go->ChildAt(i), parts);
}
} // namespace

std::shared_ptr<const ArmatureData> ArmatureData::Parse(const json& j, const std::string& file) {
    auto data = std::make_shared<ArmatureData>();
    data->file = file;
    // Must come before the value() calls, which throw on anything but an object. This is the only
    // problem for which Parse itself returns nullptr; the later ones are logged and the rest of
    // the file is kept.
    if (!j.is_object()) {
        Log::Error(file + ": an armature must be a JSON object");
        return nullptr;
    }
    data->parts = j.value("parts", json::array());
    if (!data->parts.is_array()) {
        Log::Error(file + ": \"parts\" must be a list of objects");
        data->parts = json::array();
    }
    // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the function.
    const json& clips = j.value("animations", json::object());
    if (!clips.is_object()) {
        Log::Error(file + ": \"animations\" must map clip names to clips");
        return data;
    }
    for (auto it = clips.begin(); it != clips.end(); ++it) {
        const json& c = *it;
        ArmatureClip clip;
        clip.name = it.key();
        // A missing "tracks" reads as null, which is not an object, so it is rejected here and the
        // lookup of c["tracks"] below always finds its key.
        if (!c.is_object() || !c.contains("duration") || !c["duration"].is_number() ||
            !c.value("tracks", json()).is_object()) {
            Log::Error(file + ": clip \"" + clip.name + "\" needs a \"duration\" and \"tracks\"");
            continue;
        }
        clip.duration = std::max(0.0f, c["duration"].get<float>());
        const json& tracks = c["tracks"];
        for (auto t = tracks.begin(); t != tracks.end(); ++t) {
            if (!t->is_array()) {
                Log::Error(file + ": clip \"" + clip.name + "\", part \"" + t.key() +
                           "\": expected a list of keys");
                continue;
            }
            std::vector<ArmatureKey> keys;
            for (const json& k : *t) {
                if (!k.is_object() || !k.contains("t") || !k["t"].is_number()) {
                    Log::Error(file + ": clip \"" + clip.name + "\", part \"" + t.key() +
                               "\": a key needs \"t\"");
                    continue;
                }
                ArmatureKey key;
                key.time = k["t"].get<float>();
                if (auto p = k.find("position"); p != k.end()) key.hasPosition = ReadVec2(*p, key.position);
                if (auto r = k.find("rotation"); r != k.end() && r->is_number()) {
                    key.hasRotation = true;
                    key.rotation = r->get<float>();
                }
                if (auto s = k.find("scale"); s != k.end()) key.hasScale = ReadVec2(*s, key.scale);
                if (auto a = k.find("alpha"); a != k.end() && a->is_number()) {
                    key.hasAlpha = true;
                    key.alpha = a->get<float>();
                }
                if (auto e = k.find("ease"); e != k.end() && e->is_string()) {
                    if (auto ease = EaseFromName(e->get<std::string>()))
                        key.ease = *ease;
                    else
                        Log::Warning(file + ": clip \"" + clip.name + "\": unknown ease \"" +
                                     e->get<std::string>() + "\", using Linear");
                }
                keys.push_back(key);
            }
            // Stable, so keys with equal times stay in file order, which allows a jump: with keys
            // at 0, 0.5 and 0.5 the pose moves towards the second and from 0.5 on starts at the
            // third.
            std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
            // A value a key leaves out carries over from the key before it.
            for (size_t i = 1; i < keys.size(); ++i) {
                // Going forward, `prev` is already filled in, so a value crosses any number of
                // keys that omit it. Keys before the first one to name a value stay without it,
                // and Apply then leaves that property alone.
                ArmatureKey& k = keys[i];
                const ArmatureKey& prev = keys[i - 1];
                if (!k.hasPosition && prev.hasPosition) k.position = prev.position, k.hasPosition = true;
                if (!k.hasRotation && prev.hasRotation) k.rotation = prev.rotation, k.hasRotation = true;
                if (!k.hasScale && prev.hasScale) k.scale = prev.scale, k.hasScale = true;
                if (!k.hasAlpha && prev.hasAlpha) k.alpha = prev.alpha, k.hasAlpha = true;
            }
            // Apply reads keys[0] unconditionally, so an empty track must not be stored.
            if (!keys.empty()) clip.tracks[t.key()] = std::move(keys);
        }
        data->clips[clip.name] = std::move(clip);
    }
    return data;
}

std::shared_ptr<const ArmatureData> ArmatureData::Load(const std::string& resourcePath) {
    static std::map<std::string, std::shared_ptr<const ArmatureData>> cache;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    FirstUses::Count();
    auto file = Resources::FindFile(resourcePath, {".json"});
    if (!file) {
        Log::Error("armature \"" + resourcePath + "\" not found");
        return nullptr;
    }
    std::shared_ptr<const ArmatureData> data;
    try {
        data = Parse(json::parse(Resources::ReadFile(*file).value_or("")), file->string());
    } catch (const std::exception& ex) {
        Log::Error(file->string() + ": not valid JSON: " + ex.what());
    }
    // A file that failed to parse is cached as nullptr too, so its error is logged once; a path
    // that was not found returned earlier and is searched for again on each call.
    cache[resourcePath] = data;
    return data;
}

// CurrentClip returns a reference, so it needs a string that outlives the call when no clip is
// set.
const std::string ArmatureComponent::_none;

void ArmatureComponent::Reflect(Fields& f) {
    f.Field("armature", armature);
    f.Field("autoPlay", autoPlay);
    f.Field("autoPlayTimes", autoPlayTimes);
}

void ArmatureComponent::Operations(OperationTable<ArmatureComponent>& ops) {
    ops.Add("PlayOnce", &ArmatureComponent::PlayOnce);
    ops.Add("Stop", &ArmatureComponent::Stop);
}

void ArmatureComponent::Awake() {
    if (!armature.empty()) SetData(ArmatureData::Load(armature));
}

void ArmatureComponent::SetData(std::shared_ptr<const ArmatureData> data) {
    _data = std::move(data);
    // The old clip belonged to the previous data. With it cleared, Seek and Update do nothing, and
    // the next Play is certain to rebind before the old key pointers could be read.
    _clip = nullptr;
    _playing = false;
    if (!_data) return;
    for (const auto& [name, clip] : _data->clips)
        _completedName.reserve(name.size()); // any clip's name, told when it completes
    for (const json& node : _data->parts) {
        if (GameObject* part = ObjectBuilder::Build(node, transform(), _data->file)) IndexParts(part, _parts);
    }
    if (!autoPlay.empty()) Play(autoPlay, autoPlayTimes);
}

bool ArmatureComponent::HasClip(const std::string& clip) const {
    return _data && _data->clips.count(clip) > 0;
}

void ArmatureComponent::Play(const std::string& clip, int playTimes) {
    if (!_data) {
        Log::Warning("armature on \"" + gameObject()->name() + "\" has no data; cannot play \"" + clip +
                     "\"");
        return;
    }
    auto it = _data->clips.find(clip);
    if (it == _data->clips.end()) {
        Log::Warning("armature " + _data->file + " has no clip \"" + clip + "\"");
        return;
    }
    // Replaying the same clip keeps its bindings, along with the CanvasGroups already found for
    // them.
    if (_clip != &it->second) {
        _clip = &it->second;
        Bind();
    }
    _calling.reserve(_complete.size()); // made now rather than in the frame the clip completes
    _time = 0;
    _timesLeft = std::max(0, playTimes);
    _playing = true;
    // Shows the first pose at once instead of waiting for the next Update.
    Apply(0);
}

// The clip and its time are kept, so CurrentClip still names it and Seek still works; Play starts
// again from 0.
void ArmatureComponent::Stop() {
    _playing = false;
}

// Works while stopped as well; if the clip is playing, Update carries on from this time.
void ArmatureComponent::Seek(float time) {
    if (!_clip) return;
    _time = time;
    Apply(time);
}

void ArmatureComponent::Update() {
    if (!_playing || !_clip) return;
    _time += Time::deltaTime();
    float duration = _clip->duration;
    if (duration <= 0 || _time >= duration) {
        // With playTimes 2, the first end lowers _timesLeft to 1 and the second completes the
        // clip. An endless clip stays at 0 and never gets here.
        if (_timesLeft == 1) {
            // Cleared before the listeners run, so a Play made by one of them stays in force.
            _playing = false;
            Apply(duration);
            _completedName = _clip->name;
            // Listeners may start another clip; they see the completed one's name.
            _calling.assign(_complete.begin(), _complete.end());
            for (const Listener& fn : _calling)
                (*fn)(_completedName);
            // Releases the listeners but keeps the vector's capacity for the next completion.
            _calling.clear();
            return;
        }
        if (_timesLeft > 1) _timesLeft--;
        // Keeps the overshoot so loops stay even: a 1 s clip at 1.1 s goes on from 0.1 s.
        _time = duration > 0 ? std::fmod(_time, duration) : 0;
    }
    Apply(_time);
}

void ArmatureComponent::Bind() {
    _bindings.clear();
    for (auto& [partName, keys] : _clip->tracks) {
        // A track whose part was not built is passed over silently.
        auto found = _parts.find(partName);
        if (found != _parts.end()) _bindings.push_back({found->second, &keys, {}});
    }
}

// Only values that change are written: a part at rest in the pose costs no transform update.
void ArmatureComponent::Apply(float time) {
    for (Binding& bound : _bindings) {
        GameObject* part = bound.part.Get();
        if (!part) continue;
        const std::vector<ArmatureKey>& keys = *bound.keys;
        // The key at or before `time`, and the one after it.
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].time <= time)
            ++i;
        const ArmatureKey& a = keys[i];
        const ArmatureKey& b = i + 1 < keys.size() ? keys[i + 1] : a;
        // Stays 0 before the first key and after the last, which holds that key's pose. Between
        // keys at 0.2 and 0.6, time 0.3 gives 0.25, which is then shaped by the earlier key's
        // ease. Requiring b.time > a.time also rules out a division by zero.
        float t = 0;
        if (&a != &b && b.time > a.time && time > a.time)
            t = Evaluate(a.ease, std::min(1.0f, (time - a.time) / (b.time - a.time)));
        if (time < a.time) t = 0;
        Transform* tr = part->transform();
        if (a.hasPosition) {
            // After Parse's carry-over `b` has every value `a` has; the fallback matters only for
            // data put together another way.
            Vec2 p = Vec2::Lerp(a.position, b.hasPosition ? b.position : a.position, t);
            Vec3 now = tr->localPosition();
            if (now.x != p.x || now.y != p.y) tr->SetLocalPosition({p.x, p.y, now.z});
        }
        if (a.hasRotation) {
            // Angles blend as plain numbers, not by the shortest way round: halfway from 350 to 10
            // is 180. The x and y angles are set to 0.
            Vec3 euler{0, 0, mathf::LerpUnclamped(a.rotation, b.hasRotation ? b.rotation : a.rotation, t)};
            if (!(tr->localEulerAngles() == euler)) tr->SetLocalEulerAngles(euler);
        }
        if (a.hasScale) {
            Vec2 s = Vec2::Lerp(a.scale, b.hasScale ? b.scale : a.scale, t);
            Vec3 scale{s.x, s.y, 1};
            if (!(tr->localScale() == scale)) tr->SetLocalScale(scale);
        }
        if (a.hasAlpha) {
            float alpha = mathf::LerpUnclamped(a.alpha, b.hasAlpha ? b.alpha : a.alpha, t);
            // The group is looked up, or added to the part, at the first alpha write and then
            // remembered in the binding until the next Bind.
            CanvasGroup* group = bound.group.Live();
            if (!group) {
                group = part->GetComponent<CanvasGroup>();
                if (!group) group = part->AddComponent<CanvasGroup>();
                bound.group = group;
            }
            group->SetAlpha(mathf::Clamp01(alpha));
        }
    }
}

DG_REGISTER_COMPONENT(ArmatureComponent);

} // namespace eng

/*
 * Turns the JSON of one component into its C++ members. A read goes through Raw, which notes the
 * name so that Unread can list the keys nobody asked for, and then to the overload for the
 * member's type, which writes the member or logs an error. Object references and event bindings
 * need the finished tree, so they are queued as fixups in the LoadContext and look up their
 * targets when those run. The context and the members being filled therefore have to stay in place
 * until the fixups are done.
 */
#include "engine/core/Fields.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {

using nlohmann::json;

// An exact path wins. Otherwise the leading slash makes the match start at a whole name:
// "Arm/Hand" finds "Root/Arm/Hand" but not "Root/LongArm/Hand".
GameObject* LoadContext::Resolve(const std::string& path) const {
    if (auto it = objects.find(path); it != objects.end()) return it->second;
    // Not a full path: the shallowest object whose path ends with it (ties broken by path text).
    const std::string* best = nullptr;
    GameObject* found = nullptr;
    std::string suffix = "/" + path;
    for (auto& [p, go] : objects) {
        // The length test comes first because the subtraction after it would wrap around on a
        // shorter path.
        if (p.size() <= suffix.size() || p.compare(p.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Length is counted in characters, not levels: "A/B/X" wins over "LongRoot/X". The
        // tie-break on text keeps the result independent of the unordered map's iteration order.
        if (!best || p.size() < best->size() || (p.size() == best->size() && p < *best)) {
            best = &p;
            found = go;
        }
    }
    return found;
}

void LoadContext::Error(const std::string& objectPath, const std::string& field, const std::string& what) {
    errors++;
    std::string line = file + ": object \"" + objectPath + "\"";
    if (!field.empty()) line += ", field \"" + field + "\"";
    line += ": " + what;
    Log::Error(line);
}

Fields::Fields(const json& obj, LoadContext& ctx, std::string objectPath, std::string component)
    : _obj(obj), _ctx(ctx), _path(std::move(objectPath)), _component(std::move(component)) {}

// The name is noted even when the key is absent. A JSON null counts as absent, so the member keeps
// its default without an error.
const json* Fields::Raw(const char* name) {
    _read.emplace_back(name);
    auto it = _obj.find(name);
    if (it == _obj.end() || it->is_null()) return nullptr;
    return &*it;
}

// Gives meaningful results only after the component has named all its fields. "type" and "enabled"
// are left out whether or not they were read.
std::vector<std::string> Fields::Unread() const {
    std::vector<std::string> out;
    for (auto it = _obj.begin(); it != _obj.end(); ++it) {
        const std::string& k = it.key();
        if (k == "type" || k == "enabled") continue;
        if (std::find(_read.begin(), _read.end(), k) == _read.end()) out.push_back(k);
    }
    return out;
}

// A number is stored as given, without a look at the names. A text gives its position in the list:
// with names {"left", "right"}, "right" gives 1. On failure v is left untouched.
bool Fields::ReadEnum(const char* name, int& v, std::initializer_list<const char*> names) {
    const json* j = Raw(name);
    if (!j) return false;
    if (j->is_number_integer()) {
        v = j->get<int>();
        return true;
    }
    if (j->is_string()) {
        int i = 0;
        for (const char* n : names) {
            if (j->get<std::string>() == n) {
                v = i;
                return true;
            }
            ++i;
        }
    }
    _ctx.Error(_path, _component + "." + name, "not a known value: " + j->dump());
    return false;
}

// Whole numbers are accepted too: 0 is false, all others are true.
void Fields::ReadValue(const json& j, bool& v, const std::string& where) {
    if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer())
        v = j.get<int>() != 0;
    else
        _ctx.Error(_path, _component + "." + where, "expected true or false");
}

// A fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
void Fields::ReadValue(const json& j, int& v, const std::string& where) {
    if (j.is_number())
        v = static_cast<int>(j.get<double>());
    else
        _ctx.Error(_path, _component + "." + where, "expected a number");
}

// Whole numbers are read directly, because a double cannot hold every integer beyond 2^53 exactly.
void Fields::ReadValue(const json& j, int64_t& v, const std::string& where) {
    if (j.is_number())
        v = j.is_number_integer() ? j.get<int64_t>() : static_cast<int64_t>(j.get<double>());
    else
        _ctx.Error(_path, _component + "." + where, "expected a number");
}

void Fields::ReadValue(const json& j, float& v, const std::string& where) {
    if (j.is_number())
        v = j.get<float>();
    else
        _ctx.Error(_path, _component + "." + where, "expected a number");
}

void Fields::ReadValue(const json& j, double& v, const std::string& where) {
    if (j.is_number())
        v = j.get<double>();
    else
        _ctx.Error(_path, _component + "." + where, "expected a number");
}

void Fields::ReadValue(const json& j, std::string& v, const std::string& where) {
    if (j.is_string())
        v = j.get<std::string>();
    else
        _ctx.Error(_path, _component + "." + where, "expected a text");
}

namespace {
// Slots the JSON does not give keep what the caller put in them, so callers fill the array with
// the current values first. An object may name just some of the keys: {"y": 5} changes only the
// second slot. On false, some slots may already be overwritten, so the array must not be used.
bool ReadFloats(const json& j, float* out, size_t min, size_t max) {
    if (j.is_array() && j.size() >= min && j.size() <= max) {
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        const char* keys[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < max; ++i)
            if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) out[i] = it->get<float>();
        return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

void Fields::ReadValue(const json& j, Vec2& v, const std::string& where) {
    float f[2] = {v.x, v.y};
    if (ReadFloats(j, f, 2, 2))
        v = {f[0], f[1]};
    else
        _ctx.Error(_path, _component + "." + where, "expected [x, y]");
}

// Two numbers are enough: [1, 2] sets x and y and keeps the current z.
void Fields::ReadValue(const json& j, Vec3& v, const std::string& where) {
    float f[3] = {v.x, v.y, v.z};
    if (ReadFloats(j, f, 2, 3))
        v = {f[0], f[1], f[2]};
    else
        _ctx.Error(_path, _component + "." + where, "expected [x, y, z]");
}

void Fields::ReadValue(const json& j, Color& v, const std::string& where) {
    if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = j.get<std::string>();
        // The leading # is optional.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() == 6 || s.size() == 8) {
            // Alpha starts at 1, so six digits give an opaque colour.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (size_t i = 0; i < s.size() / 2; ++i) {
                // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about
                // 0.5.
                int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
                if (hi < 0 || lo < 0) ok = false;
                c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
    } else {
        float f[4] = {v.r, v.g, v.b, v.a};
        // The array test shuts out objects, which ReadFloats would read by x, y, z and w. Three
        // numbers keep the member's current alpha, whereas six hex digits set it to 1.
        if (j.is_array() && ReadFloats(j, f, 3, 4)) {
            v = {f[0], f[1], f[2], f[3]};
            return;
        }
    }
    _ctx.Error(_path, _component + "." + where, "expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
}

// Checks the JSON now but looks the object up later, since the target may not be created yet. The
// fixup copies its texts and holds the context by pointer, so it does not depend on this Fields
// object. The assign callback returns false when the object found does not fit the field.
void Fields::ReadReference(const json& j, const std::string& where, std::function<bool(GameObject*)> assign) {
    if (!j.is_string()) {
        _ctx.Error(_path, _component + "." + where, "expected an object path");
        return;
    }
    std::string target = j.get<std::string>();
    LoadContext* ctx = &_ctx;
    std::string path = _path, field = _component + "." + where;
    _ctx.fixups.push_back([ctx, target, path, field, assign = std::move(assign)] {
        GameObject* go = ctx->Resolve(target);
        if (!go) {
            ctx->Error(path, field, "no object \"" + target + "\" in this file");
            return;
        }
        if (!assign(go))
            ctx->Error(path, field, "object \"" + target + "\" lacks the component this field needs");
    });
}

void Fields::ReadValue(const json& j, GameObject*& v, const std::string& where) {
    // The member is captured by reference and written when the fixup runs. For a list of
    // references this works because the vector gets its full size before its elements are read.
    ReadReference(j, where, [&v](GameObject* go) {
        v = go;
        return true;
    });
}

void Fields::ReadValue(const json& j, SceneEvent& ev, const std::string& where) {
    if (!j.is_array()) {
        _ctx.Error(_path, _component + "." + where, "expected a list of bindings");
        return;
    }
    // Bindings stand alone: a bad one is logged and skipped, and the others are still queued.
    for (size_t i = 0; i < j.size(); ++i) {
        const json& b = j[i];
        std::string at = _component + "." + where + "[" + std::to_string(i) + "]";
        if (!b.is_object() || !b.contains("target") || !b.contains("method") || !b["target"].is_string() ||
            !b["method"].is_string()) {
            _ctx.Error(_path, at,
                       "a binding needs \"target\", \"method\" and may have \"component\", \"arg\"");
            continue;
        }
        std::string target = b["target"].get<std::string>();
        std::string method = b["method"].get<std::string>();
        auto componentField = b.find("component");
        if (componentField != b.end() && !componentField->is_string()) {
            _ctx.Error(_path, at, "\"component\" must be a text");
            continue;
        }
        // Without a "component" the binding acts on the object itself.
        std::string component = componentField != b.end() ? componentField->get<std::string>() : "GameObject";
        OperationArg arg;
        // Whole numbers are tested before is_number, which is true for them as well and would turn
        // them into floats. Other kinds of value leave the argument as it was constructed.
        if (auto it = b.find("arg"); it != b.end()) {
            if (it->is_boolean())
                arg = it->get<bool>();
            else if (it->is_number_integer())
                arg = it->get<int>();
            else if (it->is_number())
                arg = it->get<float>();
            else if (it->is_string())
                arg = it->get<std::string>();
        }
        LoadContext* ctx = &_ctx;
        std::string path = _path;
        SceneEvent* event = &ev;
        _ctx.fixups.push_back([ctx, event, target, method, component, arg, path, at] {
            GameObject* go = ctx->Resolve(target);
            if (!go) {
                ctx->Error(path, at, "no object \"" + target + "\" in this file");
                return;
            }
            // Listeners hold handles instead of pointers and check them at each call, so an event
            // fired after its target is gone does nothing.
            Handle<GameObject> handle(go);
            if (component == "GameObject") {
                if (method != "SetActive") {
                    ctx->Error(path, at, "GameObject has no operation \"" + method + "\"");
                    return;
                }
                bool value = OperationArgBool(arg);
                event->AddListener([handle, value] {
                    if (GameObject* g = handle.Get()) g->SetActive(value);
                });
                return;
            }
            Component* c = go->GetComponentByTypeName(component);
            const ComponentType* type = c ? c->Type() : nullptr;
            // The lookups pass null along, so the checks below can tell a missing component from a
            // missing operation.
            const Operation* op = type ? type->FindOperation(method) : nullptr;
            if (!c) {
                ctx->Error(path, at, "object \"" + target + "\" has no component " + component);
                return;
            }
            if (!op) {
                ctx->Error(path, at, component + " has no operation \"" + method + "\"");
                return;
            }
            Handle<Component> ch(c);
            // The operation is found once here and copied into the listener, so firing the event
            // needs no search by name.
            auto call = op->call;
            event->AddListener([ch, call, arg] {
                if (Component* live = ch.Get()) call(live, arg);
            });
        });
    }
}

} // namespace eng

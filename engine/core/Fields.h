#pragma once
#include <concepts>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneEvent.h"

namespace eng {

class GameObject;
class Transform;
class RectTransform;

/// State shared by every object of one file while it loads: the objects by path, and the work that must
/// wait until the whole tree exists (object references, event bindings).
struct LoadContext {
    std::string file;
    std::unordered_map<std::string, GameObject*> objects; // "Root/Child/Grandchild" -> object
    std::vector<std::function<void()>> fixups;
    /// Templates already looked at for including themselves: true for those refused.
    std::unordered_map<std::string, bool> selfIncluding;
    int errors = 0;
    /// Finds an object of this file by path; a path that is not exact may name an object by its name or
    /// a path suffix ("Child/Grandchild"). nullptr when absent.
    GameObject* Resolve(const std::string& path) const;
    void Error(const std::string& objectPath, const std::string& field, const std::string& what);
};

/// Reads the serialised fields of one component from its JSON object. A component's Reflect(Fields&)
/// names each field with its member; absent fields keep the member's default, malformed ones log one line
/// naming the file, object path and field, and keep the default.
class Fields {
public:
    Fields(const nlohmann::json& obj, LoadContext& ctx, std::string objectPath, std::string component);

    void Field(const char* name, bool& v) { Read(name, v); }
    void Field(const char* name, int& v) { Read(name, v); }
    void Field(const char* name, int64_t& v) { Read(name, v); }
    void Field(const char* name, float& v) { Read(name, v); }
    void Field(const char* name, double& v) { Read(name, v); }
    void Field(const char* name, std::string& v) { Read(name, v); }
    void Field(const char* name, Vec2& v) { Read(name, v); }
    void Field(const char* name, Vec3& v) { Read(name, v); }
    void Field(const char* name, Color& v) { Read(name, v); }
    void Field(const char* name, GameObject*& v) { Read(name, v); }
    void Field(const char* name, SceneEvent& v) { Read(name, v); }
    template <class T>
    requires std::derived_from<T, Component>
    void Field(const char* name, T*& v) { Read(name, v); }
    template <class T> void Field(const char* name, std::vector<T>& v) { Read(name, v); }
    /// An enumeration given by number or by one of `names` (index = value).
    template <class E>
    requires std::is_enum_v<E>
    void Enum(const char* name, E& v, std::initializer_list<const char*> names) {
        int n = static_cast<int>(v);
        if (ReadEnum(name, n, names)) v = static_cast<E>(n);
    }
    /// The raw JSON of a field, or nullptr (marks it as read).
    const nlohmann::json* Raw(const char* name);

    /// Fields present in the JSON that no Field() call named.
    std::vector<std::string> Unread() const;

private:
    template <class T> void Read(const char* name, T& v) {
        const nlohmann::json* j = Raw(name);
        if (j) ReadValue(*j, v, name);
    }
    bool ReadEnum(const char* name, int& v, std::initializer_list<const char*> names);
    void ReadValue(const nlohmann::json& j, bool& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, int& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, int64_t& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, float& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, double& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, std::string& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, Vec2& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, Vec3& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, Color& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, GameObject*& v, const std::string& where);
    void ReadValue(const nlohmann::json& j, SceneEvent& v, const std::string& where);
    template <class T>
    requires std::derived_from<T, Component>
    void ReadValue(const nlohmann::json& j, T*& v, const std::string& where) {
        ReadReference(j, where, [&v](GameObject* go) -> bool {
            v = FindOn<T>(go);
            return v != nullptr;
        });
    }
    template <class T> void ReadValue(const nlohmann::json& j, std::vector<T>& v, const std::string& where) {
        if (!j.is_array()) {
            _ctx.Error(_path, where, "expected a list");
            return;
        }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            ReadValue(j[i], v[i], where + "[" + std::to_string(i) + "]");
    }
    template <class T> static T* FindOn(GameObject* go);
    void ReadReference(const nlohmann::json& j, const std::string& where,
                       std::function<bool(GameObject*)> assign);

    const nlohmann::json& _obj;
    LoadContext& _ctx;
    std::string _path;
    std::string _component;
    std::vector<std::string> _read;
};

} // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T> T* Fields::FindOn(GameObject* go) {
    if constexpr (std::is_same_v<T, Transform>)
        return go->transform();
    else
        return go->GetComponent<T>();
}
} // namespace eng

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class GameObject;

/// A loaded scene: its name and its root objects in order. The persistent scene holds the objects
/// marked to survive scene loads.
class Scene {
public:
    const std::string& name() const { return _name; }
    /// A number no other scene of the run has had: a scene loaded in place of the one before may take
    /// its address, never its number, so caches tell scene changes apart by it.
    uint64_t serial() const { return _serial; }
    bool isLoaded() const { return _loaded; }
    const std::vector<GameObject*>& roots() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class World;
    friend class GameObject;
    static inline uint64_t s_made = 0; // scenes are made on the main thread
    std::string _name;
    uint64_t _serial = ++s_made;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
};

} // namespace eng

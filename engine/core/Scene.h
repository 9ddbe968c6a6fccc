#pragma once
#include <string>
#include <vector>

namespace eng {

class GameObject;

/// A loaded scene: its name and its root objects in order. The persistent scene holds the objects
/// marked to survive scene loads.
class Scene {
public:
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }
    const std::vector<GameObject*>& roots() const { return _roots; }
    int rootCount() const { return static_cast<int>(_roots.size()); }

private:
    friend class World;
    friend class GameObject;
    std::string _name;
    bool _loaded = true;
    std::vector<GameObject*> _roots;
};

} // namespace eng

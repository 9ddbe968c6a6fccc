#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// A list of no-argument calls bound to a component: authored bindings (resolved by name when the scene
/// or template loads) and callbacks added by code, invoked in the order they were added.
class SceneEvent {
public:
    void AddListener(std::function<void()> fn) { _calls.push_back(std::move(fn)); }
    void RemoveAllListeners() { _calls.clear(); }
    size_t Count() const { return _calls.size(); }
    /// Calls every binding in order. Calls added while invoking run from the next invocation on.
    void Invoke() {
        size_t n = _calls.size();
        for (size_t i = 0; i < n && i < _calls.size(); ++i)
            _calls[i]();
    }

private:
    std::vector<std::function<void()>> _calls;
};

} // namespace eng

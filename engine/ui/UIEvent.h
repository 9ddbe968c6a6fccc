#pragma once
#include <functional>
#include <vector>

namespace eng {

/// A list of callbacks with arguments (a click listener's clicked object, a toggle's new state, a slider's
/// new value), invoked in the order they were added.
template <class... Args> class UIEvent {
public:
    using Callback = std::function<void(Args...)>;
    void AddListener(Callback fn) { _calls.push_back(std::move(fn)); }
    void RemoveAllListeners() { _calls.clear(); }
    size_t Count() const { return _calls.size(); }
    /// Calls every callback in order. Callbacks added while invoking run from the next invocation on.
    void Invoke(Args... args) {
        size_t n = _calls.size();
        for (size_t i = 0; i < n && i < _calls.size(); ++i)
            _calls[i](args...);
    }

private:
    std::vector<Callback> _calls;
};

} // namespace eng

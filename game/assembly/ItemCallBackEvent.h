#pragma once
#include <functional>
#include <utility>
#include <vector>

class Item;

/// A listener of a slot's drop or drag end; receives the slot's item (may be null).
using ItemCallBackHandle = std::function<void(Item*)>;

/// The listeners of one slot event, called in the order they were added.
class ItemCallBackEvent {
public:
    /// Adds a listener; the answer removes it again.
    int Add(ItemCallBackHandle handle) {
        _listeners.emplace_back(++_lastToken, std::move(handle));
        return _lastToken;
    }
    /// Removes the listener added under `token`; nothing when it is unknown.
    void Remove(int token) {
        std::erase_if(_listeners, [token](const auto& entry) { return entry.first == token; });
    }
    bool empty() const { return _listeners.empty(); }
    /// Calls every listener with `item`. A listener added or removed meanwhile counts from the next call.
    void Invoke(Item* item) const {
        if (_listeners.empty()) return;
        auto listeners = _listeners;
        for (const auto& [token, handle] : listeners)
            if (handle) handle(item);
    }

private:
    std::vector<std::pair<int, ItemCallBackHandle>> _listeners;
    int _lastToken = 0;
};

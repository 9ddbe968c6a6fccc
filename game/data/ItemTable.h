#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/Item.h"

/// The items of one type by `Name`, enumerated in the order they were added (the order of the assembly
/// rows). A few dozen entries at most, so a vector searched in order serves both needs.
class ItemTable {
public:
    using Entry = std::pair<std::string, std::shared_ptr<Item>>;

    /// Adds `item` under `name` unless the name is present (the first one wins); true when added.
    bool Add(std::string name, std::shared_ptr<Item> item) {
        if (Find(name)) return false;
        _entries.emplace_back(std::move(name), std::move(item));
        return true;
    }
    /// The item filed under `name`, or nullptr.
    Item* Find(std::string_view name) const {
        for (const auto& [key, item] : _entries)
            if (key == name) return item.get();
        return nullptr;
    }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    /// The n-th item added.
    const std::shared_ptr<Item>& at(size_t n) const { return _entries.at(n).second; }

private:
    std::vector<Entry> _entries;
};

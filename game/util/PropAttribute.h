#pragma once
#include <string>
#include <utility>

/// A description attached to a field (an enumerator, usually), read through `Desc`.
class PropAttribute {
public:
    explicit PropAttribute(std::string desc) : _desc(std::move(desc)) {}
    /// The description text.
    const std::string& Desc() const { return _desc; }

private:
    std::string _desc;
};

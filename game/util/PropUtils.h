#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "game/util/PropAttribute.h"

/// One public field of a type as PropUtils sees it: its name and the attributes attached to it.
struct PropField {
    std::string Name;
    std::vector<PropAttribute> Attributes;
};

/// What a type tells PropUtils about itself (C++ has no reflection, so the type lists its fields).
/// Specialise for each described type:
///
///     template <> struct PropFields<ItemType> {
///         static std::vector<PropField> Fields() { return {{"Body", {PropAttribute("车身")}}, ...}; }
///         static std::string Name(ItemType value);   // the value's text form, e.g. "Body"
///     };
template <class T> struct PropFields;

/// Descriptions of values by the PropAttribute of the field named like the value.
class PropUtils {
public:
    /// The description of the field whose name equals `value`'s text form (its first PropAttribute), or
    /// "描述为空" when that field has none or there is no such field. Each type's table is built once, on
    /// its first request, and kept for the rest of the run.
    template <class T> static std::string GetDescByProperty(const T& value) {
        static const std::unordered_map<std::string, std::string> descriptions = Describe<T>();
        auto it = descriptions.find(PropFields<T>::Name(value));
        return it == descriptions.end() ? std::string("描述为空") : it->second;
    }

private:
    template <class T> static std::unordered_map<std::string, std::string> Describe() {
        std::unordered_map<std::string, std::string> descriptions;
        for (const PropField& field : PropFields<T>::Fields())
            if (!field.Attributes.empty()) descriptions.emplace(field.Name, field.Attributes.front().Desc());
        return descriptions;
    }
};

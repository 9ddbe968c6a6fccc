/*
 * Keeps one ComponentType per name, found again by name or by C++ type, and converts authored
 * arguments to what an operation takes. Add fills both maps; the lookups give nullptr for what was
 * not added.
 */
#include "engine/core/Registry.h"

#include <map>

namespace eng {
namespace {
struct RegistryState {
    // Owns the entries. Nothing is erased, so the plain pointers in byType stay valid.
    std::map<std::string, std::unique_ptr<ComponentType>> byName;
    std::unordered_map<std::type_index, ComponentType*> byType;
};
// Made on first use, because registrars are static objects in other .cpp files and may run before
// this file's own statics.
RegistryState& R() {
    static RegistryState r;
    return r;
}
} // namespace

const Operation* ComponentType::FindOperation(const std::string& op) const {
    auto it = operations.find(op);
    return it == operations.end() ? nullptr : &it->second;
}

// Adding a name again reuses its entry, so pointers already handed out still hold.
ComponentType& Registry::Add(const std::string& name, std::type_index type) {
    auto& slot = R().byName[name];
    if (!slot) slot = std::make_unique<ComponentType>();
    slot->name = name;
    R().byType[type] = slot.get();
    return *slot;
}

const ComponentType* Registry::Find(const std::string& name) {
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second.get();
}

const ComponentType* Registry::FindByTypeInfo(const std::type_info& type) {
    auto it = R().byType.find(std::type_index(type));
    return it == R().byType.end() ? nullptr : it->second;
}

// In alphabetical order, as the map is sorted.
std::vector<std::string> Registry::Names() {
    std::vector<std::string> out;
    for (auto& [name, _] : R().byName)
        out.push_back(name);
    return out;
}

bool OperationArgBool(const OperationArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0;
    // Only the exact text counts: "True" and "1" are false.
    if (auto* s = std::get_if<std::string>(&a)) return *s == "true";
    return false;
}
int OperationArgInt(const OperationArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
    if (auto* i = std::get_if<int>(&a)) return *i;
    // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    // A text is not parsed: "5" gives 0.
    return 0;
}
float OperationArgFloat(const OperationArg& a) {
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
    return 0;
}
std::string OperationArgString(const OperationArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

} // namespace eng

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

class Component;
class Fields;

/// The argument an authored binding passes to an operation (none, a bool, a number or a text).
using OperationArg = std::variant<std::monostate, bool, int, float, std::string>;

/// One callable public operation of a component type, bound by name from scene files.
struct Operation {
    std::function<void(Component*, const OperationArg&)> call;
    int arity = 0; // 0 or 1
};

/// What the registry knows of one component type.
struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    /// The hooks the type overrides (ComponentHooks).
    uint8_t hooks = 15;
    /// Reads or writes the serialised fields (nullptr when the type has none).
    void (*reflect)(Component*, Fields&) = nullptr;
    std::unordered_map<std::string, Operation> operations;
    const Operation* FindOperation(const std::string& op) const;
};

/// Type name -> factory, fields and operations. Types register themselves at start-up with
/// DG_REGISTER_COMPONENT (from RegisterComponent.h) in their .cpp file.
class Registry {
public:
    static ComponentType& Add(const std::string& name, std::type_index type);
    static const ComponentType* Find(const std::string& name);
    static const ComponentType* FindByTypeInfo(const std::type_info& type);
    static std::vector<std::string> Names();
};

/// Collects the operations of type T by name (used inside a type's static `Operations` function).
template <class T> class OperationTable {
public:
    explicit OperationTable(ComponentType& type) : _type(type) {}
    void Add(const std::string& name, void (T::*fn)()) {
        _type.operations[name] = {[fn](Component* c, const OperationArg&) { (static_cast<T*>(c)->*fn)(); },
                                  0};
    }
    void Add(const std::string& name, void (T::*fn)(bool)) {
        _type.operations[name] = {
            [fn](Component* c, const OperationArg& a) { (static_cast<T*>(c)->*fn)(AsBool(a)); }, 1};
    }
    void Add(const std::string& name, void (T::*fn)(int)) {
        _type.operations[name] = {
            [fn](Component* c, const OperationArg& a) { (static_cast<T*>(c)->*fn)(AsInt(a)); }, 1};
    }
    void Add(const std::string& name, void (T::*fn)(float)) {
        _type.operations[name] = {
            [fn](Component* c, const OperationArg& a) { (static_cast<T*>(c)->*fn)(AsFloat(a)); }, 1};
    }
    void Add(const std::string& name, void (T::*fn)(const std::string&)) {
        _type.operations[name] = {
            [fn](Component* c, const OperationArg& a) { (static_cast<T*>(c)->*fn)(AsString(a)); }, 1};
    }

    static bool AsBool(const OperationArg& a);
    static int AsInt(const OperationArg& a);
    static float AsFloat(const OperationArg& a);
    static std::string AsString(const OperationArg& a);

private:
    ComponentType& _type;
};

bool OperationArgBool(const OperationArg& a);
int OperationArgInt(const OperationArg& a);
float OperationArgFloat(const OperationArg& a);
std::string OperationArgString(const OperationArg& a);

template <class T> bool OperationTable<T>::AsBool(const OperationArg& a) {
    return OperationArgBool(a);
}
template <class T> int OperationTable<T>::AsInt(const OperationArg& a) {
    return OperationArgInt(a);
}
template <class T> float OperationTable<T>::AsFloat(const OperationArg& a) {
    return OperationArgFloat(a);
}
template <class T> std::string OperationTable<T>::AsString(const OperationArg& a) {
    return OperationArgString(a);
}

} // namespace eng

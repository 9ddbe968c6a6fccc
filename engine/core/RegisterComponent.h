#pragma once
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace eng {

template <class T>
concept HasReflect = requires(T& t, Fields& f) {
    t.Reflect(f);
};
template <class T>
concept HasOperations = requires(OperationTable<T>& ops) {
    T::Operations(ops);
};

template <class T> struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentType& type = Registry::Add(name, typeid(T));
        type.create = [] { return std::unique_ptr<Component>(new T()); };
        type.hooks = ComponentHooksOf<T>();
        if constexpr (HasReflect<T>)
            type.reflect = [](Component* c, Fields& f) { static_cast<T*>(c)->Reflect(f); };
        if constexpr (HasOperations<T>) {
            OperationTable<T> ops(type);
            T::Operations(ops);
        }
    }
};

} // namespace eng

/// Registers a component type under its class name. Put it in the type's .cpp file, at namespace scope.
/// The type may define `void Reflect(eng::Fields&)` (its serialised fields) and
/// `static void Operations(eng::OperationTable<T>&)` (operations callable from scene events).
#define DG_REGISTER_COMPONENT(Type) static ::eng::ComponentRegistrar<Type> dg_registrar_##Type(#Type)
/// Registers a component under a given name (for types inside namespaces).
#define DG_REGISTER_COMPONENT_AS(Type, Name, Id)                                                             \
    static ::eng::ComponentRegistrar<Type> dg_registrar_##Id(Name)

#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

/// Base of a scene component that exists once (`class AudioManager : public
/// ComponentSingleton<AudioManager>`). The instance is found among the loaded scenes, or created on a new
/// object that survives scene loads.
template <class T> class ComponentSingleton : public eng::Component {
public:
    /// The one T: the remembered one while its object lives; else the first active and enabled T of the
    /// persistent objects and loaded scenes (depth-first); else a T on a new persistent object named after
    /// the type ("AudioManager"), whose creation step runs at once. Never null.
    static T* Instance() {
        if (T* current = instance.Live(); current && !current->gameObject()->Destroyed()) return current;
        T* found = nullptr;
        eng::World::Visit([&found](eng::GameObject* go) {
            if (!go->activeInHierarchy() || go->Destroyed()) return false;
            T* candidate = go->GetComponent<T>();
            if (!candidate || !candidate->enabled() || candidate->Destroyed()) return false;
            found = candidate;
            return true;
        });
        if (!found) {
            eng::GameObject* host = eng::GameObject::Create(TypeName());
            eng::GameObject::DontDestroyOnLoad(host);
            found = host->AddComponent<T>();
        }
        instance = found;
        return found;
    }

protected:
    ComponentSingleton() = default;

private:
    /// The registered name of T, or its unqualified C++ name when T is not registered.
    static std::string TypeName() {
        if (const eng::ComponentType* type = eng::Registry::FindByTypeInfo(typeid(T))) return type->name;
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
        return name;
    }

    /// Weak: an instance whose object has been destroyed counts as absent.
    static inline eng::Handle<T> instance;
};

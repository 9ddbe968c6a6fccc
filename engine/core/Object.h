#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Object;

/// The table of object slots that handles look objects up in; only World writes it (slot 0 is never
/// used). Read inline: a handle's check is a bounds test and a compare, no call.
struct ObjectSlots {
    struct Entry {
        Object* obj = nullptr;
        uint32_t generation = 0;
    };
    static inline const Entry* _table = nullptr;
    static inline uint32_t _size = 0;
};

/// Base of everything that lives in a scene (objects and components). Each object owns a slot in a global
/// table; handles keep (index, generation) and find out at each use whether the object still exists.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// True once the object has been marked for destruction (it is removed at the end of the frame).
    bool Destroyed() const { return _destroyPending; }
    uint32_t SlotIndex() const { return _slot; }
    uint32_t Generation() const { return _generation; }

    /// Marks `obj` for destruction at the end of the current frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.0f);

    /// Looks up a live object by its slot; nullptr when the generation no longer matches.
    static Object* FromSlot(uint32_t index, uint32_t generation) {
        if (index >= ObjectSlots::_size) return nullptr;
        const ObjectSlots::Entry& s = ObjectSlots::_table[index];
        return s.generation == generation ? s.obj : nullptr;
    }

protected:
    friend class World;
    bool _destroyPending = false;

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// A weak reference to an Object (or a subclass) that turns null when the object is destroyed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(T* obj) {
        if (obj) {
            _index = obj->SlotIndex();
            _generation = obj->Generation();
        }
    }
    T* Get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(Object::FromSlot(_index, _generation));
    }
    /// Null also while the object is only marked for destruction.
    T* Live() const {
        T* p = Get();
        return (p && !p->Destroyed()) ? p : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return _index == o._index && _generation == o._generation; }
    void Reset() { _generation = 0; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

} // namespace eng

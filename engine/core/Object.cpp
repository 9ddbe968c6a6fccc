/*
 * Ties each object's lifetime to a World slot, and passes destruction requests to World.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace eng {

Object::Object() {
    _slot = World::AllocateSlot(this, _generation);
}

Object::~Object() {
    World::FreeSlot(_slot);
}

void Object::Destroy(Object* obj, float delay) {
    World::RequestDestroy(obj, delay);
}

} // namespace eng

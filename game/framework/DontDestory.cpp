/*
 * Makes its object persistent as soon as the component is created.
 */
#include "game/framework/DontDestory.h"

#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"

DG_REGISTER_COMPONENT(DontDestory);

void DontDestory::Awake() {
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

/*
 * Creates one object on the first request and hands its component to later callers for as long as
 * it exists.
 */
#include "game/boot/startup/EmptyRoutineHost.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(EmptyRoutineHost);

Ref<EmptyRoutineHost> EmptyRoutineHost::Instance()
{
    if (!_instance) {
        _instance = SceneObject::Create("EmptyRoutineHost")->AddComponent<EmptyRoutineHost>();
        _instance->GetSceneObject()->KeepAcrossScenes();
    }
    return _instance;
}

} // namespace Pelanor

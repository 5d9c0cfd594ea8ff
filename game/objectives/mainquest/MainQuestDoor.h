#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

namespace Data {
class MainQuestItemsCollection;
} // namespace Data
using Data::MainQuestItemsCollection;

namespace Controllers {

/// The door that sinks once every bottle has been delivered.
class MainQuestDoor : public Component {
    ENGINE_TYPE(MainQuestDoor, Component)

public:
    static inline Ref<MainQuestDoor> Instance;

    /// Only the first call acts.
    void Unlock(bool unlockImmediate);
    void CheckToUnlock();

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    Routine Sink();

    Ref<MainQuestItemsCollection> m_MainQuestItemsCollection;
    Ref<VirtualCamera> m_DavyDoorFocusCamera;
    float m_DelayToUnlockDoor = 1;
    float m_DelayAfterUnlockDoor = 0.5f;
    float m_DoorDownDuration = 2;
    float m_DoorUnlockYOffset = -6;
    Ref<Transform> m_DoorParent;

    Tween _doorShakeTween;
    bool _isUnlocked = false;
};

} // namespace Controllers

using Controllers::MainQuestDoor;

} // namespace Pelanor

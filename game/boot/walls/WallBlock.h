#pragma once

#include "engine/text/LocalizedString.h"
#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Engine {
class BoxCollider;
class NavObstacle;
class Text;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

/// One gate of a wall: its body, its labels and the camera that watches it open.
class WallGate : public Component {
    ENGINE_TYPE(WallGate, Component)

public:
    Ref<VirtualCamera> m_FocusCamera;
    Ref<Text> m_LevelText;
    Ref<Text> m_NeedLevelText;
    Ref<Transform> m_Mesh;
    /// As the body starts to sink; content binds its sound and dust here.
    Event<> OnSinking;
};

/// Closes an area until the player's level is high enough. Its state is not saved: it follows from the level.
class WallBlock : public Component {
    ENGINE_TYPE(WallBlock, Component)

public:
    int LevelNo() const;
    void Unlock(Action onComplete);
    /// Without event, animation or callback.
    void UnlockImmediate();

    Event<> UnlockEvent;

private:
    void OnCreate() override;
    void Start() override;
    void PlayOpening();

    AreaId m_UnlockWithAreaId;
    int m_AdditionalLevelForUnlock = 0;
    bool m_CameraFocusOnUnlock = false;
    float m_DelayForCameraTransition = 1;
    float m_WallDownDuration = 2;
    float m_WallYOffset = -6;
    std::vector<Ref<WallGate>> m_WallGates;
    LocalizedString m_NeedLevelStr;

    std::vector<Ref<BoxCollider>> _gateColliders;
    std::vector<Ref<NavObstacle>> _navObstacles;
    /// Given to the last `Unlock`; called when the opening ends.
    Action _onUnlocked;

public:
    bool IsUnlocked = false;
};

} // namespace Pelanor

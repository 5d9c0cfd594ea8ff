#pragma once

#include "game/Prelude.h"

namespace Engine {
class Renderer;
class VirtualCamera;
} // namespace Engine

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// Keeps the fog as far beyond the crab whatever the camera's zoom.
class FogDistanceSetter : public Component {
    ENGINE_TYPE(FogDistanceSetter, Component)

    void Update() override;

    float m_StartDistance = 0, m_EndDistance = 0;
    Ref<VirtualCamera> m_VirtualCamera;
    float m_OffsetMultiplier = 1;
};

/// Fades scenery by half as the crab nears its back, and wholly once the crab is behind it.
class ObjectSeeThrough : public Component {
    ENGINE_TYPE(ObjectSeeThrough, Component)

public:
    void GetAllRenderers();

private:
    void Start() override;
    void Update() override;
    void Watch(TriggerEventLauncher& trigger, bool isOuter);
    void OnPlayerCrossed(bool isOuter, bool isInside);

    float m_FadeSpeed = 10;
    std::vector<Ref<Renderer>> m_Renderers;
    Ref<TriggerEventLauncher> m_TriggerStart, m_TriggerMain;

    float _targetFade = 1;
    float _currentFade = 1;
    bool _playerInTrigger1 = false, _playerInTrigger2 = false;
};

} // namespace Pelanor

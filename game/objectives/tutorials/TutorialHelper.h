#pragma once

#include "framework/utilities/TriggerEventLauncher.h"
#include "game/Prelude.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

/// Holds the cove's tutorial objects, and clears them away for a player who is past it.
class TutorialHelper : public Component {
    ENGINE_TYPE(TutorialHelper, Component)

public:
    /// Its parent holds the hint.
    Ref<TriggerEventLauncher> MoveWithJoystickTextTrigger() const { return m_MoveWithJoystickTextTrigger; }
    Ref<SceneObject> HuntSnailText() const { return m_HuntSnailText; }
    Ref<Transform> TutorialGate() const { return m_TutorialGate; }
    const std::vector<Ref<ParticleSystem>>& SmokeParticles() const { return m_SmokeParticles; }

    void HideMoveHint() { m_MoveWithJoystickTextTrigger->GetTransform()->Parent()->SetObjectActive(false); }

private:
    void Start() override;

    Ref<TriggerEventLauncher> m_MoveWithJoystickTextTrigger;
    Ref<SceneObject> m_HuntSnailText;
    Ref<Transform> m_TutorialGate;
    std::vector<Ref<ParticleSystem>> m_SmokeParticles;
};

} // namespace Pelanor

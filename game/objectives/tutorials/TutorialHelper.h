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
    Ref<TriggerEventLauncher> MoveWithJoystickTextTrigger;
    Ref<SceneObject> HuntSnailText;
    Ref<Transform> TutorialGate;
    std::vector<Ref<ParticleSystem>> SmokeParticles;

    void HideMoveHint() { MoveWithJoystickTextTrigger->GetTransform()->Parent()->SetObjectActive(false); }

private:
    void Start() override;
};

} // namespace Pelanor

#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;
class GameDialogueActor;
namespace ObjectiveSystem {
class SideQuestGiver;
} // namespace ObjectiveSystem
using ObjectiveSystem::SideQuestGiver;

namespace DialogueSystem {

/// Stages the claw quest: a closed chest beside its giver opens on the crab's arrival and shows a glowing claw.
/// Once the quest is taken the chest stays open for good.
class ZodeClawQuestIntroduction : public Component {
    ENGINE_TYPE(ZodeClawQuestIntroduction, Component)

public:
    static inline Ref<ZodeClawQuestIntroduction> Instance;

    /// The stat lesson hands over to it: the camera shows the giver, which waves, and a line leads there.
    void StartNpcSpawnFocusSequence();
    bool HasStartedTutorial() const { return _isIntroducedAlready; }
    void OpenAnimation(Ref<GameDialogueActor> actor);

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void SetOpen();
    void SetClosed();
    void OnEntered(Ref<SceneObject> self, Ref<Collider> other);
    void OnStatusChanged(Ref<BaseSideQuest> quest);
    void OnArrived();
    void PlayOpening();
    void SetClawColor(Color color);

    Ref<Transform> m_Lid, m_Claw;
    Vec3 m_LidOpenRotation{-120, 0, 0}, m_LidClosedRotation{0, 0, 0};
    Vec3 m_ClawInitialPosition, m_ClawRevealedPosition;
    Ref<SideQuestGiver> m_SideQuestGiver;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    OptionalRef<ParticleSystem> m_Particle;
    Color m_InitialColor = Color::White;
    Color m_HighlightColor = Color::White;

    Ref<GameDialogueActor> _dialogueActor;
    Ref<SideQuestGiver> _sideQuestGiver;
    Sequence _openAnimationSequence;
    bool _isIntroducedAlready = false;

public:
    static constexpr std::string_view HAS_BEEN_INTRODUCED_KEY = "ZodeClawQuestIntrodion";

private:
    Sequence _focusSequence;
    Tween _glowTween;
    bool _hasOpened = false;
};

} // namespace DialogueSystem

using DialogueSystem::ZodeClawQuestIntroduction;

} // namespace Pelanor

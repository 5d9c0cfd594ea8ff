#pragma once

#include "game/Prelude.h"

namespace Engine {
class LegsAnimator;
class NavAgent;
class Timeline;
} // namespace Engine

namespace Pelanor {

class GameDialogueActor;

/// The crab comes to in the cove, speaks, and is handed to the player. It plays until the first tutorial is over.
class ZodeWakeUpCutSceneController : public Component {
    ENGINE_TYPE(ZodeWakeUpCutSceneController, Component)

public:
    static constexpr std::string_view ShowedKey = "ZodeWakeUpCutSceneShowedKey";

    static inline Ref<ZodeWakeUpCutSceneController> Instance;

    static Ref<NavAgent> ZodeAgent();
    static Ref<Transform> ZodeTransform();
    static Ref<LegsAnimator> ZodeLegAnimator();

    void PlayZodeWakeUpCutScene();

    // The timeline's signals
    void ActivateIK();
    void SetAsleep(bool asleep);
    void ReadyToPlay();

    /// The player has the crab; content lets go of its camera here.
    Event<> OnHandedOver;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;
    void OnGameplaySceneLoaded();
    void HoldCrab();
    void SetPlaying(bool playing);
    void ContinueToPlay();
    void OnTutorialCompleted();

    Ref<Timeline> m_ZodeWakeUpCutSceneTimeline;
    Ref<SceneObject> m_CutSceneTopBottomOverlay;
    Ref<Transform> m_ZodeCutsceneParentTransform;
    Ref<GameDialogueActor> m_GameDialogueActor;
    std::vector<Ref<Transform>> m_WarmUpPositions;

    Ref<Transform> _formerParent;
};

} // namespace Pelanor

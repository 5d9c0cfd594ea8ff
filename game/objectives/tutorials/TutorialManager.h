#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/UIViewId.h"
#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace Pelanor {

class GameDialogueActor;
namespace Data {
class ObjectiveGameObjectKey;
} // namespace Data
using Data::ObjectiveGameObjectKey;
class PlayerBase;
class PreyZone;
class TutorialHelper;

/// The first lesson, in the cove: move, hunt the snails, pass the gate, enter the nest (or any other on the way). Only
/// its end is saved.
class TutorialManager : public Component {
    ENGINE_TYPE(TutorialManager, Component)

public:
    static inline Ref<TutorialManager> Instance;

    bool TutorialComplete() const;
    /// Also true in a scene that has no tutorial.
    static bool IsDone() { return !Instance || Instance->TutorialComplete(); }
    Ref<Transform> TutorialStartTransform() const { return m_TutorialStartTransform; }

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Routine SetUp();
    void OnHintReached(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnSnailsKilled();
    Routine OpenGate();
    void OnDialogueCompleted();
    Routine ShowNest();
    void StartChain();
    void OnNestReached(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnHomeReached();
    void SetInterfaceScale(float scale);

    Ref<Transform> m_TutorialStartTransform;
    OptionalRef<ObjectiveGameObjectKey> m_TutorialPreyZoneKey;
    Ref<SaveSystemBoolKey> m_TutorialBoolKey;
    Ref<GameDialogueActor> m_GameDialogueActor;
    std::vector<UIViewId> m_UiToTurnOff;

    Ref<TutorialHelper> _tutorialHelper;
    Ref<PlayerBase> _playerBase;
    Ref<PreyZone> _tutorialPreyZone;
    bool _tutorialInitialized = false;
    bool _playerMovementCheckingCompleted = false;

public:
    Event<> OnTutorialCompleted;

private:
    SoundName m_GateSfx;
};

} // namespace Pelanor

#include "game/objectives/tutorials/TutorialManager.h"

#include "analytics/game/AnalyticsController.h"
#include "analytics/game/EventHelpers.h"
#include "engine/content/Register.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/TutorialHelper.h"
#include "game/ui/guide/LineIndicatorController.h"
#include "game/world/bases/PlayerBase.h"
#include "game/world/bases/PlayerBaseOperations.h"
#include "game/world/zones/PreyZone.h"

namespace Pelanor {

namespace {

constexpr float MovedDistance = 5;
constexpr float SunkGateHeight = -4;

void Report(int state, std::string_view detail = "_")
{
    AnalyticsController::SendTutorialStateEvents(state, detail, GamePlayDataManager::Instance->CumulativeTimePlayed());
}

bool IsPlayer(Ref<Collider> collider) { return collider->GetSceneObject()->Tag == "Player"; }

} // namespace

REGISTER(TutorialManager, m_TutorialStartTransform, m_TutorialPreyZoneKey, m_TutorialBoolKey, m_GameDialogueActor,
         m_UiToTurnOff, m_GateSfx);

bool TutorialManager::TutorialComplete() const { return m_TutorialBoolKey->GetValue(false); }

void TutorialManager::Start()
{
    // A dungeon, reached from the console before the lesson ends, loads this scene too but has no cove to teach in.
    const auto inDungeon = [] { return LevelManager::Instance && LevelManager::Instance->IsInDungeon(); };
    LevelController::WhenLevelLoaded({this, [this, inDungeon] {
                                          LevelController::OnLevelLoaded.UnsubscribeAll(this);
                                          if (!TutorialComplete() && !inDungeon())
                                              StartRoutine(SetUp());
                                      }});
}

void TutorialManager::OnDestroy() { LevelController::OnLevelLoaded.UnsubscribeAll(this); }

void TutorialManager::Update()
{
    if (!_tutorialInitialized || TutorialComplete() || _playerMovementCheckingCompleted)
        return;
    const Ref<Transform> player = PlayerTransform();
    if (player && m_TutorialStartTransform &&
        Math::Distance(player->Position(), m_TutorialStartTransform->Position()) > MovedDistance) {
        Report(1, "moved");
        _playerMovementCheckingCompleted = true;
    }
}

Routine TutorialManager::SetUp()
{
    if (!_tutorialHelper)
        _tutorialHelper = FindComponent<TutorialHelper>(Inactive::Include);
    // The cove lies in its own chapter: elsewhere its snails are rightly missing, which is no error to log, and a
    // profile that reaches another chapter unfinished takes the lesson up back there.
    if (m_TutorialPreyZoneKey && !m_TutorialPreyZoneKey->BelongsToCurrentChapter())
        co_return Log::Info("TutorialManager: the cove is in another chapter; the lesson waits for it.");
    if (m_TutorialPreyZoneKey)
        _tutorialPreyZone = m_TutorialPreyZoneKey->GetComponentForCurrentChapter<PreyZone>();
    if (!_tutorialPreyZone)
        co_return Log::Error("TutorialManager failed to resolve tutorial PreyZone references from OGK.");
    if (TutorialComplete()) {
        _tutorialPreyZone->SetObjectActive(false);
        co_return SetObjectActive(false);
    }
    if (!_tutorialHelper)
        co_return Log::Error("TutorialManager failed to resolve TutorialHelper.");

    co_await Until(
        [] { return PlayerBaseOperations::Instance && PlayerBaseOperations::Instance->DefaultPlayerBase(); });
    _playerBase = PlayerBaseOperations::Instance->DefaultPlayerBase();
    _tutorialPreyZone->AllEntitiesDeathEvent.Subscribe(this, &TutorialManager::OnSnailsKilled);
    _tutorialHelper->MoveWithJoystickTextTrigger()->OnTriggerEnterEvent.Subscribe(this,
                                                                                  &TutorialManager::OnHintReached);
    _playerBase->PlayerBaseTrigger()->OnTriggerEnterEvent.Subscribe(this, &TutorialManager::OnNestReached);
    // A crab that walks past its nest into another gets the bar and the next lessons there, so the lesson ends there
    // too; else the bar would stay shrunk to nothing under the hands that point at it.
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.Subscribe(this, &TutorialManager::OnHomeReached);
    SetInterfaceScale(0);

    _tutorialInitialized = true;
    Report(1);
    AnalyticsController::SendTelvoTutorialState(1, true);
}

void TutorialManager::OnHintReached(Ref<SceneObject>, Ref<Collider> other)
{
    if (IsPlayer(other))
        _tutorialHelper->HideMoveHint();
}

void TutorialManager::OnSnailsKilled()
{
    _tutorialPreyZone->AllEntitiesDeathEvent.UnsubscribeAll(this);
    _tutorialHelper->HuntSnailText()->SetActive(false);
    StartBound(OpenGate());
    Report(2);
    AnalyticsController::SendTelvoTutorialState(1, false);
    AnalyticsController::SendTelvoTutorialState(2, true);
}

Routine TutorialManager::OpenGate()
{
    const Ref<Transform> gate = _tutorialHelper->TutorialGate();
    for (const Ref<ParticleSystem>& smoke : _tutorialHelper->SmokeParticles())
        smoke->Play();
    AudioManager::Play(m_GateSfx);
    Tween::ShakeRotation(gate, Vec3(2, 0, 0), 0.3f, 3);
    co_await Tween::MoveY(gate, SunkGateHeight, 1);
    // Sunk, it would still bar the way: its footprint on the walking grid takes no account of height.
    gate->SetObjectActive(false);
    for (const Ref<ParticleSystem>& smoke : _tutorialHelper->SmokeParticles())
        smoke->Stop();
    FunnelEventHelper::SendAllTutorialSnailsKilledEvent();

    m_GameDialogueActor->OnCompletedDialogue.Subscribe(this, &TutorialManager::OnDialogueCompleted);
    if (!m_GameDialogueActor->StartDialogue(true, true))
        OnDialogueCompleted();
}

void TutorialManager::OnDialogueCompleted()
{
    m_GameDialogueActor->OnCompletedDialogue.UnsubscribeAll(this);
    // A crab already home would have the camera taken off it to be shown the way to where it stands.
    if (!TutorialComplete())
        StartBound(ShowNest());
}

Routine TutorialManager::ShowNest()
{
    const Ref<Transform> nest = _playerBase->PlayerBaseTrigger()->GetTransform();
    FocusObjectController::Instance->FocusObject(nest);
    co_await Seconds(1.5f);
    StartChain();
    co_await Seconds(1.5f);
    FocusObjectController::Instance->Reset();
    co_await Seconds(1.5f);
    // Once the nest is reached nothing hides the line again.
    if (!TutorialComplete())
        LineIndicatorController::Instance->SetTarget(nest);
}

void TutorialManager::StartChain()
{
    // Once: both the camera tour and an early arrival at the nest come here.
    if (!ObjectiveManager::Instance->IsInitialized)
        ObjectiveManager::Instance->Initialize(true);
}

void TutorialManager::OnNestReached(Ref<SceneObject>, Ref<Collider> other)
{
    // Only the crab ends the lesson: a snail that wandered into the nest would otherwise finish it unseen.
    if (IsPlayer(other))
        OnHomeReached();
}

void TutorialManager::OnHomeReached()
{
    _playerBase->PlayerBaseTrigger()->OnTriggerEnterEvent.UnsubscribeAll(this);
    PlayerBaseOperations::Instance->PlayerEnterBaseEvent.UnsubscribeAll(this);
    LineIndicatorController::Instance->Hide();
    SetInterfaceScale(1);
    // A quick player gets here before the camera has.
    StartChain();
    m_TutorialBoolKey->SetValue(true);
    Report(3);
    AnalyticsController::SendTelvoTutorialState(2, false);
    OnTutorialCompleted.Raise();
}

void TutorialManager::SetInterfaceScale(float scale)
{
    for (const UIViewId id : m_UiToTurnOff)
        if (const Ref<SceneObject> screen = UINavigator::Instance->GetSceneObject(id))
            screen->GetTransform()->SetLocalScale(scale);
}

} // namespace Pelanor

/*
 * Keeps the player's crab on a cut scene carrier while the level loads, then plays the timeline,
 * runs a dialogue and gives control to the player. Control passes from Start through the two
 * loading callbacks to the timeline, whose ReadyToPlay signal opens the dialogue; ContinueToPlay
 * follows when that ends. The shown flag is saved only when the tutorial completes, so quitting
 * before then plays the scene again next time.
 */
#include "game/objectives/cutscenes/ZodeWakeUpCutSceneController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegsAnimator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Timeline.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelWarmUpController.h"
#include "game/boot/screens/UIController.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/hud/PlayerBaseTargetIndicator.h"
#include "game/objectives/targets/PlayerPosition.h"
#include "game/objectives/tutorials/TutorialManager.h"

namespace Pelanor {

REGISTER(ZodeWakeUpCutSceneController, m_ZodeWakeUpCutSceneTimeline, m_CutSceneTopBottomOverlay,
         m_ZodeCutsceneParentTransform, m_GameDialogueActor, m_WarmUpPositions, OnHandedOver, ActivateIK, SetAsleep,
         ReadyToPlay);

Ref<Transform> ZodeWakeUpCutSceneController::ZodeTransform() { return PlayerTransform(); }

Ref<NavAgent> ZodeWakeUpCutSceneController::ZodeAgent() { return ZodeTransform()->GetComponent<NavAgent>(); }

Ref<LegsAnimator> ZodeWakeUpCutSceneController::ZodeLegAnimator()
{
    return ZodeTransform()->GetComponentInChildren<LegsAnimator>();
}

void ZodeWakeUpCutSceneController::Start()
{
    // Either condition is enough to switch the object off, and nothing has been subscribed or
    // moved by then.
    if (SaveSystem::GetBool(ShowedKey) || TutorialManager::IsDone())
        return SetObjectActive(false);
    TutorialManager::Instance->OnTutorialCompleted.Subscribe(this, &ZodeWakeUpCutSceneController::OnTutorialCompleted);
    // Must be read before HoldCrab, which puts the crab under the carrier; read afterwards it
    // would give the carrier itself, and the hand-over would leave the crab there.
    _formerParent = ZodeTransform()->Parent();
    // The carrier's timeline moves it about its parent, so the whole rig goes to the start point.
    GetTransform()->SetPosition(TutorialManager::Instance->TutorialStartTransform()->Position());
    HoldCrab();
    SetPlaying(false);
    LevelController::WhenGameplaySceneLoaded({this, &ZodeWakeUpCutSceneController::OnGameplaySceneLoaded});
}

void ZodeWakeUpCutSceneController::OnDestroy()
{
    // The object can go while either wait is still pending, and neither callback may reach it
    // afterwards.
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
}

void ZodeWakeUpCutSceneController::OnGameplaySceneLoaded()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    // Raised with the loader's completion; at once when that has already passed, or the crab would stay held.
    LevelController::WhenLevelLoaded({this, &ZodeWakeUpCutSceneController::PlayZodeWakeUpCutScene});
    if (LevelWarmUpController::Instance)
        LevelWarmUpController::Instance->SetCameraMovePositions(m_WarmUpPositions);
}

void ZodeWakeUpCutSceneController::PlayZodeWakeUpCutScene()
{
    LevelController::OnLevelLoaded.UnsubscribeAll(this);
    // Loading has meanwhile placed the crab and switched its legs on.
    HoldCrab();
    SetPlaying(false);
    // Set before the timeline plays, so that it starts from the sleeping pose.
    SetAsleep(true);
    m_ZodeWakeUpCutSceneTimeline->Play();
}

void ZodeWakeUpCutSceneController::HoldCrab()
{
    // The agent and the legs go off first, since either could work against the pose that the
    // carrier gives the crab.
    ZodeAgent()->SetEnabled(false);
    ZodeLegAnimator()->SetEnabled(false);
    const Ref<Transform> crab = ZodeTransform();
    crab->SetParent(m_ZodeCutsceneParentTransform, Keep::LocalPose);
    // With position and rotation at zero the crab sits exactly on the carrier and follows its
    // movement.
    crab->SetLocalPosition(Vec3(0));
    crab->SetLocalEuler(Vec3(0));
}

void ZodeWakeUpCutSceneController::SetPlaying(bool playing)
{
    // The overlay is the reverse of everything else here: it shows during the cut scene and goes
    // when play begins.
    m_CutSceneTopBottomOverlay->SetActive(!playing);
    PlayerBaseTargetIndicator::Instance->SetObjectActive(playing);
    if (playing) {
        UIController::Instance->ShowAllUI();
        JoystickController::Instance->EnableJoyStick();
    } else {
        UIController::Instance->HideAllUI();
        JoystickController::Instance->DisableJoyStick();
    }
}

// The legs have been off since HoldCrab, and ContinueToPlay does not switch them on, so they
// depend on this signal.
void ZodeWakeUpCutSceneController::ActivateIK() { ZodeLegAnimator()->SetEnabled(true); }

void ZodeWakeUpCutSceneController::SetAsleep(bool asleep)
{
    ZodeTransform()->GetComponentInChildren<Animator>()->SetBool("Asleep", asleep);
}

void ZodeWakeUpCutSceneController::ReadyToPlay()
{
    // Subscribed before the dialogue starts, so that one which ends at once is still heard.
    m_GameDialogueActor->OnCompletedDialogue.Subscribe(this, &ZodeWakeUpCutSceneController::ContinueToPlay);
    // When no dialogue starts there is no end to wait for, and without this direct call the player
    // would never get control.
    if (!m_GameDialogueActor->StartDialogue(true, true))
        ContinueToPlay();
}

void ZodeWakeUpCutSceneController::ContinueToPlay()
{
    // Later dialogues of the same actor must not hand the crab over again.
    m_GameDialogueActor->OnCompletedDialogue.UnsubscribeAll(this);
    JoystickController::Instance->ShowJoystickTutorial();
    SetPlaying(true);
    ZodeAgent()->SetEnabled(true);
    // Back where it stood in the hierarchy rather than at a scene root, keeping its world pose.
    ZodeTransform()->SetParent(_formerParent);
    // Raised last, so that listeners find the controls on, the agent enabled and the crab under
    // its former parent.
    OnHandedOver.Raise();
}

void ZodeWakeUpCutSceneController::OnTutorialCompleted()
{
    TutorialManager::Instance->OnTutorialCompleted.UnsubscribeAll(this);
    SaveSystem::SetBool(ShowedKey, true);
    SaveSystem::Save();
}

} // namespace Pelanor

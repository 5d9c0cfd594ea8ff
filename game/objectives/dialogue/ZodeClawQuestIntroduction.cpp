/*
 * Reveals a claw in a chest and remembers whether the player has already been through it. The
 * saved flag, read in OnCreate, decides in Start between the open pose and the closed one. From
 * the closed pose, either the trigger or the marker in its own actor's dialogue leads to
 * PlayOpening, which animates the chest and then starts that dialogue. Separately,
 * StartNpcSpawnFocusSequence calls the player over, and OnArrived gives the camera and guide line
 * back.
 */
#include "game/objectives/dialogue/ZodeClawQuestIntroduction.h"

#include "engine/content/Register.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/objectives/dialogue/DialogueSystemUI.h"
#include "game/objectives/dialogue/GameDialogueActor.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/targets/FocusObjectController.h"
#include "game/ui/guide/LineIndicatorController.h"

namespace Pelanor {

REGISTER(ZodeClawQuestIntroduction, m_Lid, m_Claw, m_LidOpenRotation, m_LidClosedRotation, m_ClawInitialPosition,
         m_ClawRevealedPosition, m_SideQuestGiver, m_TriggerEventLauncher, m_Particle, m_InitialColor, m_HighlightColor,
         StartNpcSpawnFocusSequence);

void ZodeClawQuestIntroduction::OnCreate()
{
    Instance = this;
    _isIntroducedAlready = SaveSystem::GetBool(HAS_BEEN_INTRODUCED_KEY);
    _dialogueActor = GetComponent<GameDialogueActor>();
    // This giver is looked up on the same object and may be missing, so its uses are tested;
    // m_SideQuestGiver is the assigned one and is used without a test.
    _sideQuestGiver = GetComponent<SideQuestGiver>();
}

void ZodeClawQuestIntroduction::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &ZodeClawQuestIntroduction::OnEntered);
    if (_isIntroducedAlready) {
        SetOpen();
    } else {
        if (_dialogueActor)
            _dialogueActor->OnCompletedDialogue.Subscribe(
                this, [this] { _dialogueActor->OnCompletedDialogue.UnsubscribeAll(this); });
        SetClosed();
    }
    if (_sideQuestGiver)
        _sideQuestGiver->SideQuest()->StatusChangeEvent.Subscribe(this, &ZodeClawQuestIntroduction::OnStatusChanged);
}

void ZodeClawQuestIntroduction::OnDestroy()
{
    if (DialogueSystemUI::Instance)
        DialogueSystemUI::Instance->OnInvokeDuringTyping.UnsubscribeAll(this);
    // The quest asset outlives the scene.
    if (_sideQuestGiver)
        _sideQuestGiver->SideQuest()->StatusChangeEvent.UnsubscribeAll(this);
    // A focus cut short would leave the camera and the guide line on an object that is gone.
    if (_focusSequence.IsActive()) {
        _focusSequence.Kill();
        if (FocusObjectController::Instance)
            FocusObjectController::Instance->Reset();
        if (LineIndicatorController::Instance)
            LineIndicatorController::Instance->Hide();
    }
    // Another instance may have taken the place meanwhile, and its reference must stay.
    if (Instance == this)
        Instance = nullptr;
}

void ZodeClawQuestIntroduction::SetOpen()
{
    // Goes straight to the final pose, with no animation and no dialogue.
    if (_sideQuestGiver)
        _sideQuestGiver->OverridePrerequisiteUIShow(true);
    m_Lid->SetLocalEuler(m_LidOpenRotation);
    m_Claw->SetLocalPosition(m_ClawRevealedPosition);
    if (m_Particle)
        m_Particle->Play();
}

void ZodeClawQuestIntroduction::SetClosed()
{
    if (_sideQuestGiver)
        _sideQuestGiver->OverridePrerequisiteUIShow(false);
    // Only a closed chest listens for the marker. If there is no panel yet, the trigger remains as
    // the way to open it.
    if (DialogueSystemUI::Instance)
        DialogueSystemUI::Instance->OnInvokeDuringTyping.Subscribe(this, &ZodeClawQuestIntroduction::OpenAnimation);
    m_Lid->SetLocalEuler(m_LidClosedRotation);
    m_Claw->SetLocalPosition(m_ClawInitialPosition);
    if (m_Particle)
        m_Particle->Stop();
}

void ZodeClawQuestIntroduction::OnStatusChanged(Ref<BaseSideQuest> quest)
{
    const auto status = quest->CurrentStatus();
    // Relies on the order of the Status values: those below InProgress do not count as taken.
    if (status < BaseSideQuest::Status::InProgress)
        return;
    _isIntroducedAlready = true;
    SaveSystem::SetBool(HAS_BEEN_INTRODUCED_KEY, true);
    SaveSystem::Save();
}

void ZodeClawQuestIntroduction::OnEntered(Ref<SceneObject>, Ref<Collider>)
{
    // With the prerequisite unmet the flag stays false, so a later entry can still open the chest.
    if (!m_SideQuestGiver->CheckIfPrerequisiteCompleted() || _isIntroducedAlready)
        return;
    // Only the field is set here; the saved key waits for OnStatusChanged. A player who leaves
    // without taking the quest finds the chest closed in the next scene.
    _isIntroducedAlready = true;
    PlayOpening();
}

void ZodeClawQuestIntroduction::OpenAnimation(Ref<GameDialogueActor> actor)
{
    // The panel raises this event for whichever actor is speaking, so other actors' markers must
    // be ignored.
    if (actor != _dialogueActor)
        return;
    DialogueSystemUI::Instance->OnInvokeDuringTyping.Unsubscribe(this, &ZodeClawQuestIntroduction::OpenAnimation);
    PlayOpening();
}

// Once a scene: the dialogue that the opening starts carries the marker that would open it again.
void ZodeClawQuestIntroduction::PlayOpening()
{
    if (std::exchange(_hasOpened, true))
        return;
    if (DialogueSystemUI::Instance)
        DialogueSystemUI::Instance->OnInvokeDuringTyping.Unsubscribe(this, &ZodeClawQuestIntroduction::OpenAnimation);
    _openAnimationSequence.Kill();
    _glowTween.Kill();
    m_Lid->SetLocalRotation(Quat(1, 0, 0, 0));
    m_Claw->SetLocalPosition(m_ClawInitialPosition);
    SetClawColor(m_InitialColor);
    // Read before the scale goes to 0, as the tween below has to grow the claw back to it.
    const Vec3 clawScale = m_Claw->LocalScale();
    m_Claw->SetLocalScale(0);
    // The three tweens start together: the claw is up and full size after 0.1 s, while the lid
    // turns for 1.5 s. The callback at 0.15 s therefore asks for the dialogue with the lid still
    // moving, and the glow waits for the lid to finish.
    _openAnimationSequence =
        Sequence::Create(this)
            .Insert(0, Tween::LocalRotate(m_Lid, Vec3{-120, 0, 0}, 1.5f).SetEase(Ease::OutBack))
            .Insert(0, Tween::LocalMoveY(m_Claw, m_ClawRevealedPosition.y, 0.1f).SetEase(Ease::Flash))
            .Insert(0, Tween::Scale(m_Claw, clawScale, 0.1f).SetEase(Ease::Flash))
            .InsertCallback(0.15f, this,
                            [this] {
                                if (m_Particle) {
                                    m_Particle->Restart();
                                    m_Particle->Play();
                                }
                                if (_sideQuestGiver)
                                    _sideQuestGiver->OverridePrerequisiteUIShow(true);
                                // Holds the joystick and forces the dialogue, so it is shown even
                                // if its key is already saved.
                                if (_dialogueActor)
                                    _dialogueActor->StartDialogue(true, true);
                            })
            .OnComplete(this, [this] {
                // Four yoyo loops of 0.45 s go to the highlight and back twice in 1.8 s. An even
                // count ends on the initial colour; an odd one would leave the claw highlighted.
                _glowTween = Tween::Value(this, 0.0f, 1.0f, 0.45f, [this](float t) {
                                 SetClawColor(Math::Lerp(m_InitialColor, m_HighlightColor, t));
                             }).SetLoops(4, LoopType::Yoyo);
            });
}

void ZodeClawQuestIntroduction::SetClawColor(Color color)
{
    if (const auto renderer = m_Claw->GetComponentInChildren<MeshRenderer>())
        renderer->Overrides.SetColor("_Color", color);
}

void ZodeClawQuestIntroduction::StartNpcSpawnFocusSequence()
{
    if (_isIntroducedAlready)
        return;
    if (_sideQuestGiver)
        _sideQuestGiver->OverridePrerequisiteUIShow(false);
    // Subscribed before the player is called over, so an arrival cannot slip past.
    m_SideQuestGiver->OnQuestTriggerEnter.Subscribe(this, &ZodeClawQuestIntroduction::OnArrived);
    _focusSequence.Kill();
    // Kept so that OnDestroy can tell whether a focus is still running and undo it.
    _focusSequence = m_SideQuestGiver->CallPlayerOver(this, GetTransform());
}

void ZodeClawQuestIntroduction::OnArrived()
{
    // One arrival is enough: later entries must not reset a camera or hide a line that something
    // else is using.
    m_SideQuestGiver->OnQuestTriggerEnter.Unsubscribe(this, &ZodeClawQuestIntroduction::OnArrived);
    LineIndicatorController::Instance->Hide();
    FocusObjectController::Instance->Reset();
}

} // namespace Pelanor

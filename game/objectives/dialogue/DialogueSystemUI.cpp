/*
 * Runs the dialogue panel: one actor at a time is given the panel, its lines are typed out, and
 * the portrait and text slide in and out around them. StartDialogue makes an actor current, or
 * queues it while another speaks; Update then turns presses into CompleteLine while a line is
 * typing and ShowNextLine once it stands in full. After the last line EndDialogue hides the panel,
 * tells the actor and starts whoever waited. The current actor doubles as the sign that a dialogue
 * is running, and the tween half shows and hides the panel for the other.
 */
#include "game/objectives/dialogue/DialogueSystemUI.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/objectives/dialogue/DialogueSystemSO.h"
#include "game/objectives/dialogue/GameDialogueActor.h"

namespace Pelanor {

namespace {
// Matched in OnMessage when the typing reaches it and in CompleteLine when the rest of the line is
// skipped, so both ways raise the same event.
constexpr std::string_view InvokeMarker = "invoke";
}

REGISTER(DialogueSystemUI, m_DialogueSystemFX, m_DialogueTextAnimator, m_ActorPortrait, m_ContinueIndicator, m_Button,
         m_TypingSfx, InvokeDialogue);
REGISTER(DialogueSystemFX, m_DialogueSystemUI, m_ActorPortrait, m_DialogueContainer, m_AnimationDuration, m_ShowEase,
         m_HideEase, _xOffset, _yOffset);

void DialogueSystemUI::OnCreate()
{
    UIPanel::OnCreate();
    Instance = this;
    // Taps on the panel must not reach the world or the controls behind it.
    const Ref<SceneObject> panel = m_Panel->GetSceneObject();
    // An image already on the panel keeps its colour; one added here only has to catch taps, so it
    // is made clear.
    Ref<Image> catcher = panel->GetComponent<Image>();
    if (!catcher) {
        catcher = panel->AddComponent<Image>();
        catcher->SetColor(Color::Clear);
    }
    catcher->RaycastTarget = true;
}

void DialogueSystemUI::Start()
{
    UIPanel::Start();
    m_ContinueIndicator->SetActive(false);
    m_Button->OnClick.Subscribe(this, &DialogueSystemUI::HandleInput);
    m_DialogueTextAnimator->OnTextShown.Subscribe(this, &DialogueSystemUI::OnFullTextShown);
    m_DialogueTextAnimator->OnMessage.Subscribe(this, &DialogueSystemUI::OnMessage);
    m_DialogueTextAnimator->OnCharacterShown.Subscribe(this, &DialogueSystemUI::OnCharacterShown);
}

void DialogueSystemUI::OnDestroy()
{
    m_Button->OnClick.Unsubscribe(this, &DialogueSystemUI::HandleInput);
    UIPanel::OnDestroy();
}

void DialogueSystemUI::HandleInput() { AudioManager::ButtonClick(); }

void DialogueSystemUI::OnFullTextShown()
{
    // CompleteLine sets the same two things, so the next press moves on whichever way the line was
    // finished.
    m_ContinueIndicator->SetActive(true);
    _currentLineShown = true;
}

void DialogueSystemUI::Update()
{
    // Unscaled: a dialogue may run while the game is paused, and game time would then never let a tap through.
    const bool pressed = Input::PointerPressed() || Input::AnyKeyPressed();
    // A press 0.1 s after the last accepted one is dropped, and since the time is stored only
    // below, it does not lengthen the wait.
    if (!_currentActor || !pressed || Time::UnscaledNow() - _lastClickTime < CLICK_COOLDOWN)
        return;
    _lastClickTime = Time::UnscaledNow();
    if (_currentLineShown)
        ShowNextLine();
    else
        CompleteLine();
}

void DialogueSystemUI::StartDialogue(Ref<GameDialogueActor> actor)
{
    // The current speaker asking again is ignored, not queued. An actor without lines gets no
    // CompletedIntroduction from here.
    if (!actor || actor == _currentActor || actor->DialogueSystemSo()->DialogueCount() == 0)
        return;
    // Taking over would leave the first speaker unfinished: its views closed and its listeners waiting.
    if (_currentActor) {
        AddUnique(_waitingActors, actor);
        return;
    }
    _currentActor = actor;
    _currentDialogueIndex = 0;
    // Opening counts as a press, so the tap that led here cannot complete the first line within
    // the cooldown.
    _lastClickTime = Time::UnscaledNow();

    if (m_ActorPortrait) {
        const Ref<Sprite> portrait = actor->DialogueSystemSo()->Actor;
        m_ActorPortrait->SetSprite(portrait);
        m_ActorPortrait->SetObjectActive(static_cast<bool>(portrait));
    }
    m_DialogueSystemFX->Show();
    ShowNextLine();
}

void DialogueSystemUI::ShowNextLine()
{
    // The index names the next line, not the one on screen. With two lines, the calls show 0, then
    // 1, and the third finds 2 and ends the dialogue.
    const DialogueSystemSO& lines = *_currentActor->DialogueSystemSo();
    if (_currentDialogueIndex >= lines.DialogueCount())
        return EndDialogue();
    _currentLineShown = false;
    m_ContinueIndicator->SetActive(false);
    m_DialogueTextAnimator->ShowText(lines.GetDialogue(_currentDialogueIndex++));
}

void DialogueSystemUI::CompleteLine()
{
    if (_currentLineShown)
        return;
    // A marker already typed is no longer pending, so it is not raised twice. The check comes
    // before Skip, while the rest of the line is still untyped.
    if (m_DialogueTextAnimator->HasPendingMarker(InvokeMarker))
        OnInvokeDuringTyping.Raise(_currentActor);
    m_DialogueTextAnimator->Skip();
    m_ContinueIndicator->SetActive(true);
    _currentLineShown = true;
}

void DialogueSystemUI::EndDialogue()
{
    if (m_ContinueIndicator) {
        m_ContinueIndicator->SetActive(false);
        // Killed before the scale is reset, or a running tween would overwrite it.
        Tween::KillOf(m_ContinueIndicator->GetTransform());
        m_ContinueIndicator->GetTransform()->SetLocalScale(Vec3(1));
    }
    _currentDialogueIndex = 0;
    _currentLineShown = false;
    m_DialogueSystemFX->Hide();
    // The speaker is let go before it is told: a listener may start the next dialogue at once.
    std::exchange(_currentActor, nullptr)->CompletedIntroduction();
    // The list is emptied before the loop because StartDialogue fills it again. With A, B and C
    // waiting, A starts and B and C queue up anew in the same order.
    for (const Ref<GameDialogueActor>& actor : std::exchange(_waitingActors, {}))
        StartDialogue(actor);
}

void DialogueSystemUI::OnShowAnimationCompleted()
{
    // A dialogue of one line has none left here; it stays until the tap that ends it, rather than closing unread.
    if (_currentActor && _currentDialogueIndex < _currentActor->DialogueSystemSo()->DialogueCount())
        m_ContinueIndicator->SetActive(false);
}

void DialogueSystemUI::OnMessage(const std::string& name)
{
    if (name != InvokeMarker)
        return Log::Info("[Dialogue] Current: {}", name);
    Log::Info("[Dialogue] wait for input");
    OnInvokeDuringTyping.Raise(_currentActor);
}

void DialogueSystemUI::OnCharacterShown()
{
    // The count runs on across lines: after a line of four characters, the next sound comes on the
    // second character of the following one.
    if (++_charactersShown % 3 == 0)
        AudioManager::Play(m_TypingSfx);
}

void DialogueSystemFX::OnCreate()
{
    // Taken before any slide moves them, since the tweens aim at positions worked out from these.
    _portraitRest = RectOf(m_ActorPortrait)->AnchoredPosition();
    _containerRest = RectOf(m_DialogueContainer)->AnchoredPosition();
}

void DialogueSystemFX::OnDestroy()
{
    _sequence.Kill();
    for (const Ref<CanvasGroup>& group : {m_ActorPortrait, m_DialogueContainer}) {
        Tween::KillOf(RectOf(group));
        Tween::KillOf(group);
    }
}

void DialogueSystemFX::Show()
{
    m_DialogueSystemUI->PlayShow();
    RectOf(m_ActorPortrait)->SetAnchoredPosition(_portraitRest - Vec2(_xOffset, 0));
    RectOf(m_DialogueContainer)->SetAnchoredPosition(_containerRest - Vec2(0, _yOffset));
    m_ActorPortrait->SetAlpha(0);
    m_DialogueContainer->SetAlpha(0);
    Animate(true);
    // Set after Animate, which replaces the sequence; a callback set earlier would go with the old
    // one.
    _sequence.OnComplete(m_DialogueSystemUI, &DialogueSystemUI::OnShowAnimationCompleted);
}

void DialogueSystemFX::Hide()
{
    m_DialogueSystemUI->PlayHide();
    Animate(false);
    // Asked again in case something kept the panel open; one already closed or still closing is left alone, or its
    // closing would be announced twice.
    _sequence.OnComplete(m_DialogueSystemUI, [ui = m_DialogueSystemUI] {
        if (ui->IsVisible() && !ui->IsAnimating() && !ui->IsSpeaking())
            ui->PlayHide();
    });
}

void DialogueSystemFX::Animate(bool showing)
{
    const float seconds = showing ? m_AnimationDuration : m_AnimationDuration / 2;
    const Ease ease = showing ? m_ShowEase : m_HideEase;
    // Showing aims at the rest position and alpha 1; hiding aims at the offsets and alpha 0. With
    // a duration of 0.6 the way in takes 0.6 s and the way out 0.3 s.
    const float away = showing ? 0 : 1;
    // A show and a hide drive the same positions and alphas, so the earlier one must stop first.
    _sequence.Kill();
    _sequence =
        Sequence::Create(this)
            .Append(
                Tween::AnchoredMoveX(RectOf(m_ActorPortrait), _portraitRest.x - away * _xOffset, seconds).SetEase(ease))
            .Join(Tween::AnchoredMoveY(RectOf(m_DialogueContainer), _containerRest.y - away * _yOffset, seconds)
                      .SetEase(ease))
            .Join(Tween::Fade(m_ActorPortrait, 1 - away, seconds))
            .Join(Tween::Fade(m_DialogueContainer, 1 - away, seconds))
            .Unscaled();
}

} // namespace Pelanor

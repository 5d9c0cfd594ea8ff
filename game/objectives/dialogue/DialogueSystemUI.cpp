#include "game/objectives/dialogue/DialogueSystemUI.h"

#include "engine/content/Register.h"
#include "engine/platform/Input.h"
#include "engine/text/Typewriter.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/objectives/dialogue/DialogueSystemSO.h"
#include "game/objectives/dialogue/GameDialogueActor.h"

namespace Pelanor {

namespace {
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
}

void DialogueSystemUI::Start()
{
    UIPanel::Start();
    m_Button->OnClick.Subscribe(this, [] { AudioManager::ButtonClick(); });
    m_DialogueTextAnimator->OnTextShown.Subscribe(this, [this] { m_ContinueIndicator->SetActive(true); });
    m_DialogueTextAnimator->OnMessage.Subscribe(this, &DialogueSystemUI::OnMessage);
    m_DialogueTextAnimator->OnCharacterShown.Subscribe(this, &DialogueSystemUI::OnCharacterShown);
}

void DialogueSystemUI::Update()
{
    const bool pressed = Input::PointerPressed() || Input::AnyKeyPressed();
    if (!_currentActor || !pressed || Time::UnscaledNow() - _lastClickTime < CLICK_COOLDOWN)
        return;
    _lastClickTime = Time::UnscaledNow();
    if (m_DialogueTextAnimator->IsTyping())
        CompleteLine();
    else
        ShowNextLine();
}

void DialogueSystemUI::StartDialogue(Ref<GameDialogueActor> actor)
{
    if (!actor || actor == _currentActor || actor->DialogueSystemSo()->DialogueCount() == 0)
        return;
    if (_currentActor) {
        AddUnique(_waitingActors, actor);
        return;
    }
    _currentActor = actor;
    _currentDialogueIndex = 0;
    _lastClickTime = Time::UnscaledNow();

    const Ref<Sprite> portrait = actor->DialogueSystemSo()->Actor;
    m_ActorPortrait->SetSprite(portrait);
    m_ActorPortrait->SetObjectActive(static_cast<bool>(portrait));
    m_DialogueSystemFX->Show();
    ShowNextLine();
}

void DialogueSystemUI::ShowNextLine()
{
    m_ContinueIndicator->SetActive(false);
    const DialogueSystemSO& lines = *_currentActor->DialogueSystemSo();
    if (_currentDialogueIndex < lines.DialogueCount())
        m_DialogueTextAnimator->ShowText(lines.GetDialogue(_currentDialogueIndex++));
    else
        EndDialogue();
}

void DialogueSystemUI::CompleteLine()
{
    if (m_DialogueTextAnimator->HasPendingMarker(InvokeMarker))
        OnInvokeDuringTyping.Raise(_currentActor);
    m_DialogueTextAnimator->Skip();
}

void DialogueSystemUI::EndDialogue()
{
    m_DialogueSystemFX->Hide();
    std::exchange(_currentActor, nullptr)->CompletedIntroduction();
    for (const Ref<GameDialogueActor>& actor : std::exchange(_waitingActors, {}))
        StartDialogue(actor);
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
    if (++_charactersShown % 3 == 0)
        AudioManager::Play(m_TypingSfx);
}

void DialogueSystemFX::OnCreate()
{
    _portraitRest = RectOf(m_ActorPortrait)->AnchoredPosition();
    _containerRest = RectOf(m_DialogueContainer)->AnchoredPosition();
}

void DialogueSystemFX::Show()
{
    m_DialogueSystemUI->PlayShow();
    RectOf(m_ActorPortrait)->SetAnchoredPosition(_portraitRest - Vec2(_xOffset, 0));
    RectOf(m_DialogueContainer)->SetAnchoredPosition(_containerRest - Vec2(0, _yOffset));
    m_ActorPortrait->SetAlpha(0);
    m_DialogueContainer->SetAlpha(0);
    Animate(true);
}

void DialogueSystemFX::Hide()
{
    m_DialogueSystemUI->PlayHide();
    Animate(false);
}

void DialogueSystemFX::Animate(bool showing)
{
    const float seconds = showing ? m_AnimationDuration : m_AnimationDuration / 2;
    const Ease ease = showing ? m_ShowEase : m_HideEase;
    const float away = showing ? 0 : 1;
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

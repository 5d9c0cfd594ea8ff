/*
 * Two speech bubbles that pop up and type a line. The first opens and closes as the player enters
 * and leaves a trigger, picks a random line for each opening, and replays two tweens built once in
 * Start. The second types one localized line on Show and builds a new tween for each pop. In both,
 * a new pop first stops the opposite one, because the two drive the same scale.
 */
#include "game/objectives/dialogue/DialogueBarks.h"

#include "engine/content/Register.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/text/TextWobble.h"
#include "engine/text/Typewriter.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/objectives/dialogue/DialogueSystemSO.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor {

REGISTER(DialogueOnTrigger, m_TriggerEventLauncher, m_DialogueContainer, m_TypewriterByCharacter, m_DialogueText,
         m_DialogueSystemSo, ShowDialogue, HideDialogue);
REGISTER(DialoguePopUp, m_PopUpDuration, m_PopDownDuration, m_PopUpScale, m_Panel, m_TypewriterByCharacter,
         m_LocalizedDialogue, Show, Hide);

void DialogueOnTrigger::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &DialogueOnTrigger::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &DialogueOnTrigger::OnExited);
    _dialogTextAnimator = m_TypewriterByCharacter->GetComponent<TextWobble>();
    // The effects are switched on again just before the next line is typed.
    m_TypewriterByCharacter->OnTextShown.Subscribe(this, [this] { SetTextAnimatorEnabled(false); });
    // Taken before any pop changes the scale, as it is the size that the pop-up grows to.
    _initialScale = m_DialogueContainer->LocalScale();
    // Kept after it finishes so that it can be restarted, and paused so that it does not play yet.
    _popUpTween = Tween::Scale(m_DialogueContainer, _initialScale, 0.35f).SetEase(Ease::OutBack).Keep().Paused();
    _popDownTween = Tween::Scale(m_DialogueContainer, 0, 0.25f)
                        .SetEase(Ease::OutSine)
                        .OnComplete(this, [this] { m_DialogueContainer->SetObjectActive(false); })
                        .Keep()
                        .Paused();
    // The bubble shrinks away over 0.25 s instead of vanishing at once. Being the first play, this
    // also fixes full size as the start of later pop-downs.
    HideDialogue();
}

void DialogueOnTrigger::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (other && PlayerTriggerZone::IsPlayer(*other))
        ShowDialogue();
}

void DialogueOnTrigger::OnExited(Ref<SceneObject>, Ref<Collider> other)
{
    if (other && PlayerTriggerZone::IsPlayer(*other))
        HideDialogue();
}

void DialogueOnTrigger::ShowDialogue()
{
    // Pausing also holds back its completion step, which would switch off the container that is
    // about to be shown.
    if (_popDownTween.IsPlaying())
        _popDownTween.Pause();
    // A restart replays from where the first play began: the pop-up from nothing, the pop-down from full size.
    m_DialogueContainer->SetLocalScale(0);
    _popUpTween.Restart();
    m_DialogueContainer->SetObjectActive(true);
    m_DialogueText->SetText("");
    // On a quick return the line still waiting would type first and be replaced by the new one at once.
    _typing.Stop();
    // Typing begins 0.2 s into the 0.35 s pop-up. Unscaled time lets the line appear even while
    // game time is slowed or stopped.
    _typing = CallAfter(
        0.2f,
        [this] {
            SetTextAnimatorEnabled(true);
            m_TypewriterByCharacter->ShowText(GetRandomDialogue());
        },
        TimeMode::Unscaled);
}

void DialogueOnTrigger::HideDialogue()
{
    if (_popUpTween.IsPlaying())
        _popUpTween.Pause();
    _popDownTween.Restart();
}

std::string DialogueOnTrigger::GetRandomDialogue() const
{
    const int count = m_DialogueSystemSo->DialogueCount();
    // An asset with no lines gives an empty text, and no random index is drawn from an empty
    // range.
    if (count <= 0)
        return "";
    return m_DialogueSystemSo->GetDialogue(Random::Range(0, count));
}

void DialogueOnTrigger::SetTextAnimatorEnabled(bool enabled)
{
    if (_dialogTextAnimator)
        _dialogTextAnimator->SetEnabled(enabled);
}

void DialoguePopUp::OnCreate()
{
    _textAnimatorTMP = m_TypewriterByCharacter->GetComponent<TextWobble>();
    // Typing starts with each new text, not when the typewriter is switched on.
    m_TypewriterByCharacter->PlayOnEnable = false;
}

void DialoguePopUp::Show()
{
    m_TypewriterByCharacter->SetEnabled(true);
    // The effects component is optional, so a bubble without one just types plain letters.
    if (_textAnimatorTMP)
        _textAnimatorTMP->SetEnabled(true);
    const std::string line = m_LocalizedDialogue.IsEmpty() ? "" : m_LocalizedDialogue.Get();
    // Without a localized line the typewriter is restarted and given no new text.
    if (line.empty())
        m_TypewriterByCharacter->Restart();
    else
        m_TypewriterByCharacter->ShowText(line);
    // The last pop still running would fight this one over the bubble's scale.
    _popTween.Kill();
    // Each call grows the bubble from nothing, even if it is already open.
    m_Panel->SetLocalScale(0);
    _popTween = Tween::Scale(m_Panel, m_PopUpScale, m_PopUpDuration).SetEase(Ease::OutBack);
}

void DialoguePopUp::Hide()
{
    _popTween.Kill();
    // Starts from the current scale, so hiding during a pop-up shrinks the bubble from the size it
    // has reached. The panel stays active at scale 0.
    _popTween = Tween::Scale(m_Panel, 0, m_PopDownDuration).SetEase(Ease::InBack);
}

} // namespace Pelanor

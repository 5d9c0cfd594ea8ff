/*
 * Binds one row to one objective at a time and can be bound again to the next. Init resets the
 * look, slides the row in and subscribes to the objective; its ready event then swaps the progress
 * for the complete look and starts the pop and the shine. A tap goes to ShowTheWay before that
 * point and to Collect after it. Collecting ends in OnObjectiveRewardCollected, either at once or
 * when the reward panel calls back, and that is what moves the chain on.
 */
#include "game/objectives/hud/ObjectiveItemUI.h"

#include "engine/content/Register.h"
#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/labels/InGameXPCollectionUI.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/hud/ActiveSideQuestIndicator.h"
#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

REGISTER(ObjectiveItemUI, m_ActiveIndicatorImage, m_ObjectiveCompleteSfx, m_Title, m_ProgressText, m_ProgressSlider,
         m_ObjectiveIcon, m_ObjectiveButton, m_ObjectiveButtonImage, m_CompleteParticle, m_ObjectItemParentRect,
         m_TutorialStartPivot, m_Shine, m_CompleteSprite, m_InProgressSprite, m_CompleteColor, m_InProgressColor,
         m_CompleteState, m_InfoImage, m_HideXPos, m_ShowXPos);

void ObjectiveItemUI::Init(Objective& objective)
{
    _objective = &objective;
    // Drops what was subscribed for the previous objective, whose events would otherwise still
    // change this row.
    _binding.RenewLifetime();
    if (_popSequence.IsPlaying())
        _popSequence.Pause();
    if (_shineSequence.IsPlaying())
        _shineSequence.Pause();
    // A shine paused on its way would stay frozen over the new objective.
    m_Shine->SetFactor(0);

    // The row starts at its hidden x, keeps its y and slides in with a slight overshoot. The scale
    // has to be put back because Collect shrinks the row to 0.
    m_ObjectItemParentRect->SetAnchoredPosition({m_HideXPos, m_ObjectItemParentRect->AnchoredPosition().y});
    m_ObjectItemParentRect->SetLocalScale(1);
    Tween::AnchoredMoveX(m_ObjectItemParentRect, m_ShowXPos, 0.4f).SetEase(Ease::OutBack).SetDelay(0.25f);

    RefreshTitle();
    m_ObjectiveButtonImage->SetSprite(m_InProgressSprite);
    m_ObjectiveButtonImage->SetColor(m_InProgressColor);
    m_InfoImage->SetActive(true);
    m_CompleteState->SetActive(false);
    m_Title->SetObjectActive(true);
    const Ref<Sprite> icon = objective.GetIcon();
    m_ObjectiveIcon->SetSprite(icon ? icon : ObjectiveManager::Instance->IconCollection()->GeneralIcon);

    objective.ObjectiveReadyToCollectEvent.Subscribe(&_binding, [this] { OnObjectiveReadyToCollect(); });
    // Both branches set the text and the slider, because a reused row may still have them as the
    // last objective left them.
    if (auto* progressable = dynamic_cast<ProgressableObjective*>(&objective)) {
        m_ProgressText->SetObjectActive(true);
        m_ProgressSlider->SetObjectActive(true);
        // Filled in by hand once, as the event only reports later changes.
        OnProgressUpdated(*progressable);
        progressable->ProgressChangeEvent.Subscribe(&_binding,
                                                    [this, progressable] { OnProgressUpdated(*progressable); });
        objective.ObjectiveCompleteEvent.Subscribe(&_binding, [this] { OnObjectiveComplete(); });
    } else {
        m_ProgressText->SetObjectActive(false);
        m_ProgressSlider->SetObjectActive(false);
    }
    // A language changed while the objective is up would leave its title in the old one.
    Localization::OnLocaleChanged().Subscribe(&_binding, [this] { RefreshTitle(); });
    m_ObjectiveButton->SetInteractable(true);
    // The click belongs to the row and not to _binding, so renewing the lifetime does not remove
    // it. Without this line a second Init would make one tap count twice.
    m_ObjectiveButton->OnClick.UnsubscribeAll(this);
    m_ObjectiveButton->OnClick.Subscribe(this, [this] { OnObjectiveClicked(); });
}

void ObjectiveItemUI::Update()
{
    const IFocusTarget* target = _objective ? _objective->FindFocusTarget() : nullptr;
    // The target is tested for null first; otherwise a row without a target would be marked
    // whenever no target is active.
    if (m_ActiveIndicatorImage)
        m_ActiveIndicatorImage->SetActive(target && target == ActiveSideQuestIndicator::Instance->ActiveTarget);
}

// The sequences are built on the first enable and reused after that, so switching the row off and
// on does not stack up new ones.
void ObjectiveItemUI::OnEnable()
{
    if (!_popSequence)
        CreatePopSequence();
    if (!_shineSequence)
        CreateShineSequence();
}

// One loop is two quick pops and a long rest: 0.3 for the first pop, 0.25 of rest, 0.3 for the
// second and 2 of rest, 2.85 in all. It is created paused and waits for OnObjectiveReadyToCollect.
void ObjectiveItemUI::CreatePopSequence()
{
    _popSequence = Sequence::Create(this).SetLoops(Forever).Keep().Paused();
    for (const float rest : {0.25f, 2.0f})
        _popSequence.Append(Tween::Scale(m_ObjectItemParentRect, 1.15f, 0.15f).SetEase(Ease::OutSine))
            .Append(Tween::Scale(m_ObjectItemParentRect, 1, 0.15f))
            .AppendInterval(rest);
}

void ObjectiveItemUI::CreateShineSequence()
{
    _shineSequence = Sequence::Create(this)
                         .Append(Tween::Value(this, 0, 1, 1, [this](float factor) { m_Shine->SetFactor(factor); }))
                         .AppendInterval(1)
                         .SetLoops(Forever)
                         .Keep()
                         .Paused();
}

void ObjectiveItemUI::RefreshTitle() { m_Title->SetText(_objective->Title()); }

void ObjectiveItemUI::OnProgressUpdated(ProgressableObjective& objective)
{
    m_ProgressSlider->SetValue(objective.ProgressPercentage());
    // The maximum alone picks the format for both numbers. 37 of 50 reads "37/50" and 9999 is
    // still written out, while 12 of 20000 sends both through the helper, with any fraction cut
    // off by the cast.
    const float current = objective.CurrentValue, most = objective.MaxValue();
    if (most > 9999)
        m_ProgressText->SetText(Helper::GetRoundUpNumbersAsString(static_cast<int64_t>(current), 1) + "/" +
                                Helper::GetRoundUpNumbersAsString(static_cast<int64_t>(most), 2));
    else
        m_ProgressText->SetText(fmt::format("{}/{}", current, most));
}

void ObjectiveItemUI::OnObjectiveReadyToCollect()
{
    // Unsubscribed at once, so the switch to the complete look happens once per objective.
    _objective->ObjectiveReadyToCollectEvent.UnsubscribeAll(&_binding);
    m_InfoImage->SetActive(false);
    m_CompleteState->SetActive(true);
    m_Title->SetObjectActive(false);
    m_ProgressText->SetObjectActive(false);
    m_ProgressSlider->SetObjectActive(false);
    m_ObjectiveButtonImage->SetSprite(m_CompleteSprite);
    m_ObjectiveButtonImage->SetColor(m_CompleteColor);
    // The loop works on copies of the handles, which still drive the same sequences. Both restart
    // from their beginning, whatever point they were paused at.
    for (const Sequence& sequence : {_popSequence, _shineSequence}) {
        if (sequence.IsPlaying())
            sequence.Pause();
        sequence.Restart();
    }
}

void ObjectiveItemUI::OnObjectiveClicked()
{
    if (_objective->IsReadyToCollect)
        Collect();
    else
        ShowTheWay();
    OnObjectiveClickedEvent.Raise();
}

// A reward other than XP opens the panel, and the objective completes only when the panel calls
// back. XP has no panel, so the objective completes right here.
void ObjectiveItemUI::Collect()
{
    if (_objective->m_RewardType != Objective::RewardType::XP) {
        if (auto reward = _objective->RewardData())
            CollectRewardUI::Instance->Init(std::move(reward), "Objective Item UI", RewardProcessType::GiveAtEnd,
                                            {this, &ObjectiveItemUI::OnObjectiveRewardCollected});
        else // Without reward data there is no panel to close, and the chain would wait for it forever.
            OnObjectiveRewardCollected();
    } else {
        InGameXPCollectionUI::Instance->AddCoinReward(_objective->XPAmount, RectOf(this)->WorldCenter());
        m_CompleteParticle->SetObjectActive(true);
        // Particles left from an earlier burst are removed, so that each reward starts with a
        // fresh one.
        m_CompleteParticle->Clear();
        m_CompleteParticle->Play();
        OnObjectiveRewardCollected();
        // Unscaled time lets the effect be switched off even while the game's time is slowed or
        // stopped.
        CallAfter(1, [this] { m_CompleteParticle->SetObjectActive(false); }, TimeMode::Unscaled);
    }

    // Blocks a second tap, which could collect the same reward again while the panel is open or
    // the row is shrinking. Init makes the button usable again.
    m_ObjectiveButton->SetInteractable(false);
    // The pop scales the same rectangle as the tween below, so it has to stop or the two would
    // fight over the size.
    if (_popSequence.IsPlaying())
        _popSequence.Pause();
    Tween::Scale(m_ObjectItemParentRect, 0, 0.3f).SetEase(Ease::OutSine);
    AudioManager::Play(m_ObjectiveCompleteSfx, 1);
}

void ObjectiveItemUI::ShowTheWay()
{
    if (dynamic_cast<IFocusableObjective*>(_objective)) {
        ActiveSideQuestIndicator::Instance->OnObjectiveItemClicked(*_objective);
        if (IFocusTarget* target = _objective->FindFocusTarget())
            target->Focus();
    }
    AudioManager::ButtonClick();
    // Asked separately from the focus check above, since an objective may be focusable, clickable,
    // both or neither.
    if (auto* clickable = dynamic_cast<IClickableObjective*>(_objective))
        clickable->ClickableAction();
}

void ObjectiveItemUI::OnObjectiveRewardCollected()
{
    // The objective is completed before the manager hears of it, so the manager is handed one that
    // is already finished.
    _objective->Complete();
    ObjectiveManager::Instance->CompleteObjective(*_objective);
    m_ObjectiveButton->OnClick.UnsubscribeAll(this);
}

// Init subscribes this for objectives with progress only. It stops further progress from being
// written to a row that is done.
void ObjectiveItemUI::OnObjectiveComplete()
{
    if (auto* progressable = dynamic_cast<ProgressableObjective*>(_objective))
        progressable->ProgressChangeEvent.UnsubscribeAll(&_binding);
    _objective->ObjectiveCompleteEvent.UnsubscribeAll(&_binding);
}

} // namespace Pelanor

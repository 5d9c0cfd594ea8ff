/*
 * Shows a quest made of steps: the whole quest's reward and progress above, and a row for each
 * step below. Init fills the screen from the quest and shows it, with each row's state worked out
 * from the quest's current index. Claiming a step hides the screen, runs the reward panel if there
 * is a reward, and after a short delay advances the quest and calls Init again. Claiming the whole
 * quest closes the screen and completes the quest instead. The flag for coming from a claimed step
 * travels through Init to the rows and to AfterHide, where it decides whether the next target is
 * shown.
 */
#include "game/objectives/givers/MultipleQuestUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/rewards/ItemRewardData.h"
#include "game/objectives/model/ProgressableObjective.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/effects/MultipleQuestUIFx.h"

#include <algorithm>

namespace Pelanor {

namespace {

using Status = BaseSideQuest::Status;

std::string ProgressText(const Objective& step)
{
    // A counted step reads like "3/10". Any other step has just two readings, and one that is
    // ready to collect already counts as "1/1".
    if (const auto* counted = dynamic_cast<const ProgressableObjective*>(&step))
        return fmt::format("{}/{}", counted->CurrentValue, counted->MaxValue());
    return step.IsComplete || step.IsReadyToCollect ? "1/1" : "0/1";
}

Status StateOfStep(const MultiSideQuest& quest, int index)
{
    // States follow from position alone. With five steps and a current index of 2, steps 0 and 1
    // are completed, 2 is in progress or ready, and 3 and 4 are locked. The finished quest is
    // tested first, so its index no longer matters.
    if (quest.AllObjectivesCompleted || index < quest.CurrentObjectiveIndex)
        return Status::Completed;
    if (index > quest.CurrentObjectiveIndex)
        return Status::Deactivated;
    return quest.CurrentObjective()->IsReadyToCollect ? Status::ReadyToCollect : Status::InProgress;
}

} // namespace

REGISTER(MultipleQuestUIItem, m_Title, m_ProgressText, m_RewardText, m_RewardLabelText, RewardLabel, m_Icon,
         m_RewardIcon, m_CheckSign, m_LockSign, m_DarkOverlay, m_ClaimButton, m_FocusButton);
REGISTER(MultipleQuestUI, m_MainTitleText, m_MainSubtitleText, m_MainDescriptionText, m_MainProgressText,
         m_MainRewardText, m_RewardLabelText, RewardLabel, m_MainProgressSliderImage, m_MainRewardIcon, m_MainRewardObj,
         m_MainRewardBox, m_ClaimButton, m_ClaimButtonShiny, m_ScrollRect, m_Content, m_LayoutGroup,
         m_SubQuestListItems, m_ExtraTopPaddingForAutoScroll, m_DelayAutoItemScroll, m_MultipleQuestUIFx);

void MultipleQuestUIItem::OnCreate()
{
    // Subscribed once for the life of the row. The handlers read _multiSideQuest, which Init
    // replaces, so a reused row acts on its latest quest.
    m_ClaimButton->OnClick.Subscribe(this, &MultipleQuestUIItem::OnClaimButtonClick);
    m_FocusButton->OnClick.Subscribe(this, &MultipleQuestUIItem::Focus);
}

void MultipleQuestUIItem::Init(Ref<MultiSideQuest> quest, int index, Status state, bool comingFromCollectUI)
{
    // The index must be a valid step; FillList calls this only for rows below the step count.
    _multiSideQuest = quest;
    Objective& step = *quest->GetSubObjectiveAtIndex(index);
    // A step without an icon of its own shows the quest's, not an empty square.
    const Ref<Sprite> icon = step.GetIcon();
    m_Title->SetText(step.Title());
    m_Icon->SetSprite(icon ? icon : quest->GetIcon());
    m_ProgressText->SetText(ProgressText(step));

    const bool isCurrent = state == Status::InProgress || state == Status::ReadyToCollect;
    const auto reward = step.RewardData();
    // Done and locked steps still show what they pay; only the amount goes with the claim.
    m_RewardIcon->SetObjectActive(reward != nullptr);
    m_RewardText->SetObjectActive(reward && isCurrent);
    if (m_RewardLabelText) {
        m_RewardLabelText->SetObjectActive(reward != nullptr);
        m_RewardLabelText->SetText(RewardLabel, ":");
    }
    if (reward) {
        m_RewardIcon->SetSprite(reward->GetRewardIcon());
        m_RewardText->SetText(std::to_string(reward->GetRewardAmount()));
    }

    m_CheckSign->SetActive(state == Status::Completed);
    m_LockSign->SetActive(state == Status::Deactivated);
    m_DarkOverlay->SetActive(!isCurrent);
    // A step ready to collect drops its counter. The claim button shows for both current states
    // but takes taps only when the step is ready.
    m_ProgressText->SetObjectActive(state == Status::InProgress);
    m_ClaimButton->SetObjectActive(isCurrent);
    m_ClaimButton->SetInteractable(state == Status::ReadyToCollect);

    // Closing a reopened or untaken quest shows the target anyway.
    const bool canShowTarget = quest->CurrentStatus() == Status::InProgress && !comingFromCollectUI;
    // A clickable action is enough by itself. A focus transform counts only while the quest is in
    // progress and the screen was not reopened by a claim.
    m_FocusButton->SetObjectActive(state == Status::InProgress &&
                                   (quest->HasClickableAction() || (canShowTarget && quest->GetFocusTransform())));
}

void MultipleQuestUIItem::Focus()
{
    AudioManager::ButtonClick();
    _multiSideQuest->Focus();
    MultipleQuestUI::Instance->PlayHide();
}

void MultipleQuestUIItem::OnClaimButtonClick()
{
    // One claim a showing, however fast the taps come.
    m_ClaimButton->SetInteractable(false);
    AudioManager::ButtonClick();
    // Read before the quest is advanced, while the current objective is still the step being
    // claimed.
    const auto reward = _multiSideQuest->CurrentObjective()->RewardData();
    if (reward) {
        _multiSideQuest->ProcessRewardBeforeGiving(reward);
        CollectRewardUI::Instance->Init(reward, _multiSideQuest->Code(), RewardProcessType::GiveAtEnd,
                                        {this, &MultipleQuestUIItem::OnRewardCollected});
    }
    MultipleQuestUI::Instance->PlayHide();
    // A step that pays nothing moves on without the reward panel.
    if (!reward)
        OnRewardCollected();
}

void MultipleQuestUIItem::OnRewardCollected()
{
    // Blocks input for the 0.65 s between the reward and the screen's return.
    // CompleteCurrentAndStartNextSubObjective lifts the block, so the delay must reach it or the
    // UI stays blocked.
    WorldUITutorialHandler::Instance->BlockUIInteractionTillNextTutorial();
    Tween::Delay(this, 0.65f, [this] { CompleteCurrentAndStartNextSubObjective(); }).Unscaled();
}

void MultipleQuestUIItem::CompleteCurrentAndStartNextSubObjective()
{
    WorldUITutorialHandler::Instance->UnBlockUIInteraction();
    // The step is completed and the next one started before Init, which reads the current index to
    // fill the rows.
    _multiSideQuest->SubObjectiveCompleted(true);
    _multiSideQuest->StartNextSubQuest();
    MultipleQuestUI::Instance->Init(_multiSideQuest, true);
}

void MultipleQuestUI::OnCreate()
{
    Base::OnCreate();
    Instance = this;
    for (const Ref<MultipleQuestUIItem>& item : m_SubQuestListItems)
        item->SetObjectActive(false);

    // Built once, kept and paused, so that Init can restart it whenever a finished quest is shown.
    if (m_ClaimButtonShiny)
        _claimShine = Tween::Value(this, 0.0f, 1.0f, 1, [this](float factor) { m_ClaimButtonShiny->SetFactor(factor); })
                          .SetLoops(2)
                          .SetDelay(0.6f)
                          .Unscaled()
                          .Keep()
                          .Paused();
    const Ref<Transform> claim = m_ClaimButton->GetTransform();
    _claimPop = Sequence::Create(this).AppendInterval(0.6f);
    // Two pops of 0.4 s with a rest of 0.1 s between them and none after the second: with the
    // opening 0.6 s the sequence lasts 1.5 s.
    for (const float rest : {0.1f, 0.0f}) {
        _claimPop.Append(Tween::Scale(claim, 1.2f, 0.2f).SetEase(Ease::OutSine))
            .Append(Tween::Scale(claim, 1, 0.2f).SetEase(Ease::InSine));
        if (rest > 0)
            _claimPop.AppendInterval(rest);
    }
    _claimPop.Unscaled().Keep().Paused();
}

void MultipleQuestUI::GetAllSubQuestListItemUI()
{
    m_SubQuestListItems = GetComponentsInChildren<MultipleQuestUIItem>(Inactive::Include);
}

float MultipleQuestUI::Lala() const { return m_ScrollRect->VerticalPosition(); }

void MultipleQuestUI::Init(Ref<MultiSideQuest> quest, bool comingFromCollectUI)
{
    _quest = quest;
    _comingFromCollectUI = comingFromCollectUI;
    m_MainTitleText->SetText(quest->Title());
    m_MainSubtitleText->SetText(quest->Subtitle());
    m_MainDescriptionText->SetText(quest->Description());
    ShowReward(*m_MainRewardIcon);
    // Hidden for an item reward as well as for none, whereas the box below shows for any reward.
    m_MainRewardObj->SetActive(quest->RewardData() && !dynamic_cast<ItemRewardData*>(quest->RewardData().get()));
    if (m_MainRewardBox)
        m_MainRewardBox->SetActive(quest->RewardData() != nullptr);
    m_MainRewardText->SetText(quest->GetRewardText());
    if (m_RewardLabelText)
        m_RewardLabelText->SetText(RewardLabel, ":");
    m_MainProgressText->SetText(quest->GetMainProgressText());
    m_MainProgressSliderImage->SetFillAmount(quest->GetProgress());
    if (quest->AllObjectivesCompleted) {
        _claimPop.Restart();
        _claimShine.Restart();
    }
    m_ClaimButton->SetObjectActive(quest->AllObjectivesCompleted);
    // The last claim switched the button off, so each showing has to switch it on again.
    m_ClaimButton->SetInteractable(true);
    // Init runs again after every claimed step. Without removing the old subscription first, one
    // tap would run the claim several times.
    m_ClaimButton->OnClick.UnsubscribeAll(this);
    m_ClaimButton->OnClick.Subscribe(this, &MultipleQuestUI::OnClaimClicked);
    FillList(quest);
    PlayShow();
}

void MultipleQuestUI::BeforeShow()
{
    Base::BeforeShow();
    // 1 is the top of the list, which is also where the scroll in ScrollToCurrentStep sets off.
    m_ScrollRect->SetVerticalPosition(1);
    // Wired only while the screen is up, so a tap during the hide does not close it twice.
    m_CloseButton->OnClick.UnsubscribeAll(this);
    m_CloseButton->OnClick.Subscribe(this, &QuestScreen::Close);
    if (m_MultipleQuestUIFx)
        m_MultipleQuestUIFx->Play();
}

void MultipleQuestUI::BeforeHide()
{
    m_CloseButton->OnClick.UnsubscribeAll(this);
    Base::BeforeHide();
}

void MultipleQuestUI::FillList(Ref<MultiSideQuest> quest)
{
    const int steps = Count(quest->Objectives());
    // Surplus steps are logged and left out: eight steps on six rows show the first six. Spare
    // rows are hidden.
    if (steps > Count(m_SubQuestListItems))
        Log::Error("{} has more steps than its screen has rows.", quest->Name());
    for (int i = 0; i < Count(m_SubQuestListItems); ++i) {
        m_SubQuestListItems[i]->SetObjectActive(i < steps);
        if (i < steps)
            m_SubQuestListItems[i]->Init(quest, i, StateOfStep(*quest, i), _comingFromCollectUI);
    }
}

void MultipleQuestUI::AfterShow()
{
    ScrollToCurrentStep();
    Base::AfterShow();
}

void MultipleQuestUI::ScrollToCurrentStep()
{
    const int index = _quest.As<MultiSideQuest>()->CurrentObjectiveIndex;
    // The first step is already at the top, where BeforeShow put the list.
    if (index <= 0 || m_SubQuestListItems.empty())
        return;
    const float range = m_Content->Size().y - m_ScrollRect->Viewport()->Size().y;
    // A list that fits has nowhere to scroll to.
    if (range <= 0)
        return;
    // The first row's height stands for all of them, so rows of differing height would throw the
    // target off.
    const float row = RectOf(m_SubQuestListItems[0])->Size().y;
    // With rows of 100, spacing 10, index 3, top padding 20 and extra padding 50, this gives 110 *
    // 3 + 20 - 50 = 300. Over a range of 600 the target is 1 - 0.5 = 0.5. A step near the end, say
    // at 700, would give less than 0 and is clamped to the bottom.
    const float above = (row + m_LayoutGroup->Spacing) * static_cast<float>(index) + m_LayoutGroup->Padding.top -
                        m_ExtraTopPaddingForAutoScroll;
    const float target = std::clamp(1 - above / range, 0.0f, 1.0f);
    Tween::Value(this, 1.0f, target, 0.4f, [this](float position) { m_ScrollRect->SetVerticalPosition(position); })
        .SetEase(Ease::OutSine)
        .SetDelay(m_DelayAutoItemScroll)
        .Unscaled();
}

void MultipleQuestUI::StartQuest()
{
    // An accepted quest is neither started again nor focused again.
    if (_quest->IsAtLeast(BaseSideQuest::Milestone::Accepted))
        return;
    _quest->StartQuest(true);
    _quest->FocusTargetDetected();
}

void MultipleQuestUI::AfterHide()
{
    Base::AfterHide();
    // After a claimed step the player is pointed to the next target once the screen is gone,
    // unless the quest is ready to collect or completed.
    if (_comingFromCollectUI && !_quest->IsReadyToCollect() && !_quest->IsCompleted())
        _quest->FocusTargetDetected();
    OnMultiQuestUIClosed.Raise(_quest);
    m_ClaimButton->OnClick.UnsubscribeAll(this);
}

void MultipleQuestUI::OnClaimClicked()
{
    // Cleared so that AfterHide does not point to a target while the whole quest is being claimed.
    _comingFromCollectUI = false;
    // One claim a showing, however fast the taps come.
    m_ClaimButton->SetInteractable(false);
    const Ref<MultiSideQuest> quest = _quest.As<MultiSideQuest>();
    // Holds the quest by itself rather than through _quest, which another Init may replace before
    // the reward panel calls back.
    const Action complete{this, [this, quest] {
                              AudioManager::Play(m_QuestCompleteSfx);
                              // Asked again here because the callback may come well after the tap.
                              if (quest->AllObjectivesCompleted)
                                  quest->CompleteQuest();
                          }};
    const auto reward = quest->RewardData();
    if (reward) {
        quest->ProcessRewardBeforeGiving(reward);
        CollectRewardUI::Instance->Init(reward, quest->Code(), RewardProcessType::GiveAtEnd, complete);
    }
    Close();
    // A quest that pays nothing of its own ends at once.
    if (!reward)
        complete();
}

} // namespace Pelanor

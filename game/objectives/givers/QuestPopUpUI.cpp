/*
 * Fills and runs the pop-up of a single side quest. Init stores the quest and starts the showing,
 * and BeforeShow then wires the buttons and fills the widgets from it, so the quest has to be set
 * first. Accepting has no handler of its own: the accept button just closes the panel, and the
 * base AfterHide starts the quest. Focus and complete act on the quest and then hide the panel
 * too.
 */
#include "game/objectives/givers/QuestPopUpUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/boot/audio/AudioManager.h"
#include "game/data/rewards/CurrencyRewardData.h"

namespace Pelanor {

using Status = BaseSideQuest::Status;

REGISTER(QuestPopUpUI, m_AcceptButton, m_FocusButton, m_CompleteButton, m_CollectIcon, m_ProgressSlider, m_GetIcon,
         m_CollectAmountText, m_ProgressTest, m_GetAmountText, m_TitleText, m_Description);

void QuestPopUpUI::OnCreate()
{
    Base::OnCreate();
    Instance = this;
}

void QuestPopUpUI::WireButtons(bool wire)
{
    // Runs before wiring as well, so calling this twice with true still leaves one subscription
    // per button.
    for (const Ref<Button>& button : {m_CloseButton, m_AcceptButton, m_FocusButton, m_CompleteButton})
        button->OnClick.UnsubscribeAll(this);
    if (!wire)
        return;
    m_CloseButton->OnClick.Subscribe(this, &QuestScreen::Close);
    m_AcceptButton->OnClick.Subscribe(this, &QuestScreen::Close);
    m_CompleteButton->OnClick.Subscribe(this, &QuestPopUpUI::OnCompleteClicked);
    m_FocusButton->OnClick.Subscribe(this, &QuestPopUpUI::OnFocusClicked);
}

void QuestPopUpUI::Init(Ref<SingleSideQuest> quest)
{
    _quest = quest;
    PlayShow();
}

void QuestPopUpUI::BeforeShow()
{
    Base::BeforeShow();
    WireButtons(true);
    // An untaken quest offers accept alone. Once taken, complete is visible but greyed out until
    // the goal is met, and close sits beside it. When the reward is ready, close goes away and
    // complete is the way out.
    const bool taken = _quest->IsAtLeast(BaseSideQuest::Milestone::Accepted);
    m_AcceptButton->SetObjectActive(!taken);
    m_FocusButton->SetObjectActive(_quest->CurrentStatus() == Status::InProgress);
    m_CompleteButton->SetObjectActive(taken);
    m_CompleteButton->SetInteractable(_quest->IsReadyToCollect());
    m_CloseButton->SetObjectActive(taken && !_quest->IsReadyToCollect());

    // A step without an icon of its own would show a blank square; the quest's stands in.
    const Ref<Sprite> icon = _quest->GetCollectIcon();
    m_CollectIcon->SetSprite(icon ? icon : _quest->GetIcon());
    m_CollectAmountText->SetText(_quest->GetProgressText());
    m_ProgressTest->SetText(_quest->GetProgressText());
    m_ProgressSlider->SetFillAmount(_quest->GetCurrentObjectiveProgress());

    ShowReward(*m_GetIcon);
    // The cast also gives null when there is no reward, which then falls to GetRewardText. A
    // currency reward of 50 reads "+50".
    const bool isCurrency = dynamic_cast<CurrencyRewardData*>(_quest->RewardData().get());
    m_GetAmountText->SetText(isCurrency ? fmt::format("+{}", _quest->GetRewardAmount()) : _quest->GetRewardText());
    m_TitleText->SetText(_quest->Title());
    m_Description->SetText(_quest->Description());
}

void QuestPopUpUI::AfterShow()
{
    Base::AfterShow();
    OnQuestPopUpUIOpened.Raise(OfferedButton()->GetTransform());
}

void QuestPopUpUI::BeforeHide()
{
    WireButtons(false);
    Base::BeforeHide();
}

void QuestPopUpUI::AfterHide()
{
    Base::AfterHide();
    // Raised after the base call, so listeners get the quest once an untaken one has been started.
    OnQuestPopUpUIClosed.Raise(_quest);
}

void QuestPopUpUI::OnFocusClicked()
{
    _quest->Focus();
    PlayHide();
}

void QuestPopUpUI::OnCompleteClicked()
{
    AudioManager::ButtonClick();
    if (_quest->IsReadyToCollect())
        PayReward();
    PlayHide();
}

Ref<Button> QuestPopUpUI::OfferedButton() const
{
    switch (_quest->CurrentStatus()) {
    case Status::InProgress: return m_FocusButton;
    case Status::ReadyToCollect: return m_CompleteButton;
    case Status::Completed: return m_CloseButton;
    default: return m_AcceptButton;
    }
}

} // namespace Pelanor

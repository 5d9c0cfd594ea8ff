/*
 * Runs one presentation of rewards at a time, from setup through granting to closing. Init settles
 * an open presentation, fills one card per reward and plays a sequence that ends by enabling the
 * collect button; a press grants and hides, and AfterHide reports completion. The stage goes from
 * Closed to Uncollected, Collected and back to Closed. Grants and callbacks may call Init again in
 * the middle, so the stage is checked again after them.
 */
#include "game/chests/rewards/CollectRewardUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/shops/ads/AdManager.h"

namespace Pelanor::ObjectiveSystem {

constexpr float PopSeconds = 0.15f;

REGISTER(CollectRewardUI, m_ItemPopDelay, m_TitleCanvasGroup, m_CollectButton, m_RewardCardsUI, m_ScrollRect,
         m_CardShowFx);
REGISTER(CollectRewardItem, m_Icon, m_AmountText);

void CollectRewardUI::OnCreate()
{
    UIPanel::OnCreate();
    // A virtual call made here rather than in a constructor, where the override of a derived panel
    // would not be reached.
    SetInstance();
    if (!m_ScrollRect)
        m_ScrollRect = GetComponentInChildren<ScrollView>(Inactive::Include);
    m_CollectButton->OnClick.Subscribe(this, &CollectRewardUI::OnCollectButtonClick);
}

void CollectRewardUI::SetInstance()
{
    // The exact type is compared, so a derived panel that doesn't override SetInstance registers
    // nowhere instead of replacing the plain panel.
    if (typeid(*this) == typeid(CollectRewardUI))
        Instance = this;
}

void CollectRewardUI::Init(std::shared_ptr<IRewardData> rewardData, std::string rewardSource,
                           RewardProcessType rewardProcessType, Action onComplete, Action onGrant)
{
    Init(RewardDataList(std::move(rewardData)), std::move(rewardSource), rewardProcessType, onComplete, onGrant);
}

void CollectRewardUI::Init(RewardList rewardData, std::string rewardSource, RewardProcessType rewardProcessType,
                           Action onComplete, Action onGrant)
{
    _rewardProcessType = rewardProcessType;
    SetupRewardData(std::move(rewardData), std::move(rewardSource), onComplete, onGrant);
    LoadRewards();
    PlayShow();
}

void CollectRewardUI::SetupRewardData(RewardList rewards, std::string source, Action onComplete, Action onGrant)
{
    // Comes first because it still needs the old cards, source and callbacks, which the lines
    // below overwrite.
    SettlePresentation();
    _presentation.Kill();
    m_CollectButton->SetInteractable(false);
    // LoadRewards scales the button back to 1 as its last step, so it can be neither seen nor
    // pressed while the cards appear.
    m_CollectButton->GetTransform()->SetLocalScale(0);

    // Nulls go before counting, so _totalReward, the rewards and the cards share the same indices.
    std::erase(rewards, nullptr);
    // Three cards and five rewards give two clones of the first card. Cards are not removed for
    // shorter lists, and at(0) throws if the panel has no card to copy.
    while (m_RewardCardsUI.size() < rewards.size())
        m_RewardCardsUI.push_back(Instantiate(m_RewardCardsUI.at(0), m_RewardCardsUI[0]->GetTransform()->Parent()));
    _totalReward = Count(rewards);
    _iRewardsData = std::move(rewards);
    _rewardSource = std::move(source);
    _onComplete = onComplete;
    _onGrant = onGrant;
    _stage = Stage::Uncollected;
}

void CollectRewardUI::SettlePresentation()
{
    // A presentation replaced while open would lose the rewards owed at collect and leave its caller waiting for
    // callbacks that never come, so it is collected and closed first. Its callbacks may open yet another one.
    while (_stage != Stage::Closed) {
        if (_stage == Stage::Uncollected)
            Grant();
        else
            NotifyClosed();
    }
}

void CollectRewardUI::LoadRewards()
{
    _presentation = Sequence::Create(this)
                        .Unscaled()
                        .AppendInterval(m_ShowDelay)
                        .Append(Tween::Fade(m_TitleCanvasGroup, 1, 0.2f))
                        .AppendInterval(m_ShowDelay);
    DisplayRewardCard(_presentation, m_RewardCardsUI, _iRewardsData, _rewardProcessType);
    _presentation.Append(Tween::Scale(m_CollectButton->GetTransform(), 1, PopSeconds)).OnComplete(this, [this] {
        m_CollectButton->SetInteractable(true);
    });
}

void CollectRewardUI::DisplayRewardCard(Sequence sequence, const std::vector<Ref<RewardClaimCardView>>& cards,
                                        const RewardList& rewards, RewardProcessType processType)
{
    // A former presentation may have used more cards than this one, so hiding all of them clears
    // the surplus. The list needs a card for each reward, or at() below throws.
    for (const Ref<RewardClaimCardView>& card : cards)
        card->SetObjectActive(false);
    // Computed once, outside the loop, so the cards pop together. With m_ShowDelay 0.1 and
    // m_ItemPopDelay 0.05, the sequence so far lasts 0.1 + 0.2 + 0.1 = 0.4, so the cards start at
    // 0.45 and end at 0.6, when the button follows.
    const float popAt = sequence.Duration() + m_ItemPopDelay;
    for (int i = 0; i < Count(rewards); ++i) {
        const Ref<RewardClaimCardView> card = cards.at(i);
        card->SetObjectActive(true);
        card->Init(rewards[i], processType);
        card->ShowFrontsideImmediate();
        sequence.Insert(popAt, Tween::Scale(card->FrontsideTransform(), 1, PopSeconds)
                                   .From(0)
                                   .SetEase(Ease::OutBack)
                                   .OnStart(this, &CollectRewardUI::PlayCardShowAudio)
                                   .OnComplete(card, &RewardClaimCardView::PlayBackGlowFx));
    }
}

void CollectRewardUI::PlayCardShowAudio() { AudioManager::Play(m_CardShowFx, 1); }

void CollectRewardUI::OnCollectButtonClick()
{
    if (!m_CollectButton->Interactable())
        return;
    // Disabled before granting, so a second press while the panel hides stops at the check above.
    m_CollectButton->SetInteractable(false);
    Grant();
    AudioManager::ButtonClick();
    // Granting may have opened the next presentation.
    if (_stage != Stage::Uncollected)
        PlayHide();
}

void CollectRewardUI::CollectAndHide()
{
    Grant();
    // Granting may have opened the next presentation.
    if (_stage != Stage::Uncollected)
        PlayHide();
}

void CollectRewardUI::Grant()
{
    // Set before the rewards are granted: if a grant calls Init, SettlePresentation then finds
    // Collected and closes this presentation rather than starting its grant again.
    _stage = Stage::Collected;
    CollectReward();
    // When a nested Init has moved the stage on, _onGrant belongs to the newer presentation and
    // must wait for its own press.
    if (_stage == Stage::Collected)
        std::exchange(_onGrant, nullptr)();
}

void CollectRewardUI::CollectReward()
{
    // Stops once a grant has opened the next presentation, since the cards and _totalReward are
    // then those of the new one.
    for (int i = 0; i < _totalReward && _stage != Stage::Uncollected; ++i)
        m_RewardCardsUI[i]->Collect(_rewardSource);
}

// Collect also runs here on cards that Grant has already handled, so this relies on a repeated
// Collect granting nothing.
void CollectRewardUI::NotifyClosed()
{
    // When a card's grant opens the next presentation, the cards after it are still owed.
    for (int i = 0; i < _totalReward; ++i)
        m_RewardCardsUI[i]->Collect(_rewardSource);
    // Closed is set before the callbacks, so one of them can call Init without this presentation
    // being settled again.
    _stage = Stage::Closed;
    // Copied because the onGrant callback may call Init, which overwrites _onComplete; the caller
    // of this presentation still gets its own completion.
    const Action onComplete = _onComplete;
    std::exchange(_onGrant, nullptr)();
    onComplete();
}

Sequence CollectRewardUI::PlayShow()
{
    // The suppression is made under this panel as key and released with the same key when PlayHide
    // starts. Both calls are skipped when there is no ad manager.
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    return UIPanel::PlayShow();
}

Sequence CollectRewardUI::PlayHide()
{
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    return UIPanel::PlayHide();
}

void CollectRewardUI::AfterShow()
{
    UIPanel::AfterShow();
    ResetScrollPosition();
}

void CollectRewardUI::AfterHide()
{
    UIPanel::AfterHide();
    // Runs the caller's onComplete before OnUIClosed is raised; the event follows even if a
    // callback has opened the panel again.
    NotifyClosed();
    OnUIClosed.Raise();
}

void CollectRewardUI::ResetScrollPosition()
{
    if (!m_ScrollRect)
        return;
    // Stopping first keeps leftover motion from carrying the list away from the position set next.
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetVerticalPosition(1);
}

void CollectRewardItem::Init(Ref<Sprite> icon, int amount)
{
    m_Icon->SetSprite(icon);
    // Writes plain digits without rounding or grouping, so 1500 appears as "1500".
    m_AmountText->SetText(std::to_string(amount));
}

} // namespace Pelanor::ObjectiveSystem

/*
 * Shows the unclaimed entries as cards along a winding path and plays the claims. A click on the
 * front card goes to the manager by unlock type; when the manager reports the claim, the popup
 * shrinks that card, moves the rest one step forward and adds a new one at the end. Slot positions
 * are measured once from the grid, which is then switched off so that tweens can move the cards.
 * _hasInitialized marks that measurement as usable: expiry, a timer reset or the last claim clears
 * it, and a rebuild sets it again.
 */
#include "game/liveops/rolling/RollingSnakeUIManager.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/chests/rewards/CollectRewardUI.h"
#include "game/liveops/rolling/RollingOfferController.h"
#include "game/liveops/rolling/RollingRewardButtonController.h"
#include "game/liveops/rolling/RollingRewardManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/ads/AdButton.h"
#include "game/ui/text/CurvedTextEasy.h"

namespace Pelanor {

REGISTER(RollingRewardCardUI, m_RewardCardView1, m_RewardCardView2, m_FreeButton, m_AdButton, m_IAPButton,
         m_NoAdIndicator, m_PriceIndicator, m_PriceText, m_AdIndicator, m_AdCountText, m_ClaimedIndicator,
         m_LockedIndicator, m_UpArrow, m_DownArrow, m_LeftArrow, m_RightArrow, m_Container, m_SelectedIndicator);
REGISTER(RollingSnakeUIManager, contentParent, m_ScrollRect, gridLayoutGroup, m_ContentSizeFitter, rewardItems,
         m_CardTemplate, closeButton, m_PopUpRect, m_ButtonRect, remainingTimeText, m_SeasonTitleText, shrinkDuration,
         particleWaitDuration, shiftDuration, shiftEase, waitForEachItem, itemDelay, spawnDuration, spawnOffset,
         spawnEase, ClaimFront, TestClaimFront, TestRefreshLayout);

using UnlockType = RollingRewardData::UnlockType;
using RewardState = RollingRewardData::RewardState;

// The card

void RollingRewardCardUI::OnCreate()
{
    // The three buttons share one handler, because the type of the entry decides what a click
    // does, not the button pressed.
    m_FreeButton->OnClick.Subscribe(this, &RollingRewardCardUI::OnButtonClicked);
    m_AdButton->OnClick.Subscribe(this, &RollingRewardCardUI::OnButtonClicked);
    m_IAPButton->OnClick.Subscribe(this, &RollingRewardCardUI::OnButtonClicked);
}

// Moves and scale changes of a card go through this transform, so a card with a container animates
// that instead of its root.
Ref<RectTransform> RollingRewardCardUI::GetRectTransform() const
{
    return m_Container ? Ref<RectTransform>(m_Container) : GetSceneObject()->GetComponent<RectTransform>();
}

void RollingRewardCardUI::Setup(std::shared_ptr<RollingRewardData> reward, bool isMain)
{
    // Stored before the check, so an invalid entry still replaces the old one and a click cannot
    // act on the previous reward.
    _currentReward = reward;
    if (!reward || !reward->Reward())
        return Log::Warning("RollingRewardCardUI: Invalid reward data");
    Init(reward->Reward(), reward->Reward2(), RewardProcessType::IgnoreGiving);
    SetTypeIndicator(isMain);
    SetStateMarks(isMain);
    SetShine(isMain);
    _isMainCard = isMain;
    // Has to follow SetTypeIndicator, which switches the ad button's refresh on for an unclaimed
    // ad entry; for a card that is not the main one this switches it off again.
    SetButtonClickable(isMain);
    UpdateRewardPreviews();
}

// The first reward must not be null, since its name is read below; Setup checks this before
// calling.
void RollingRewardCardUI::Init(std::shared_ptr<IRewardData> reward, std::shared_ptr<IRewardData> reward2,
                               RewardProcessType type)
{
    RewardData = std::move(reward);
    RewardData2 = std::move(reward2);
    _rewardProcessType = type;
    m_RewardCardView1->Setup(RewardData, CardViewBase::VisualOptions::GenericPreview);
    // An entry may carry one reward only; its second card then stays away.
    m_RewardCardView2->SetObjectActive(RewardData2 != nullptr);
    if (RewardData2)
        m_RewardCardView2->Setup(RewardData2, CardViewBase::VisualOptions::GenericPreview);
    Log::Info("[RewardUI] Initializing {} with process: {}", RewardData->GetName(), EnumName(type));
}

void RollingRewardCardUI::SetTypeIndicator(bool)
{
    // Cards are set up again for other entries, so the icons of the previous type are cleared
    // first.
    m_NoAdIndicator->SetActive(false);
    m_PriceIndicator->SetActive(false);
    m_AdIndicator->SetActive(false);
    const bool claimed = _currentReward->State() == RewardState::Claimed;
    switch (_currentReward->Type()) {
    case UnlockType::IAP:
        m_PriceIndicator->SetActive(true);
        if (!claimed && PurchaseManager::Instance)
            m_PriceText->SetText(PurchaseManager::Instance->GetPrice(_currentReward->IAPItem()));
        break;
    case UnlockType::RV:
        m_AdIndicator->SetActive(true);
        if (!claimed)
            m_AdButton->EnableRefresh();
        RefreshAdCountText();
        break;
    case UnlockType::Free: m_NoAdIndicator->SetActive(true); break;
    }
}

void RollingRewardCardUI::RefreshAdCountText()
{
    m_AdCountText->SetObjectActive(true);
    if (!_currentReward || _currentReward->State() == RewardState::Claimed) {
        m_AdCountText->SetObjectActive(false);
        return;
    }
    // With three ads required, the label reads 1/3 after the first one.
    if (_currentReward->RequiredAdCount() >= 2)
        m_AdCountText->SetText(fmt::format("{}/{}", _currentReward->WatchedAdCount, _currentReward->RequiredAdCount()));
}

// Exactly one mark is on. Claimed wins, otherwise the main card is selected and every other card
// is locked.
void RollingRewardCardUI::SetStateMarks(bool isMain)
{
    const bool claimed = _currentReward->State() == RewardState::Claimed;
    m_ClaimedIndicator->SetActive(claimed);
    m_LockedIndicator->SetActive(!isMain && !claimed);
    m_SelectedIndicator->SetActive(isMain && !claimed);
}

void RollingRewardCardUI::SetShine(bool isMain)
{
    for (const Ref<SceneObject>& indicator : {m_NoAdIndicator, m_PriceIndicator, m_AdIndicator})
        for (const Ref<ShineEffect>& shine : indicator->GetComponentsInChildren<ShineEffect>(Inactive::Include)) {
            if (isMain)
                shine->Play();
            else
                shine->Stop();
        }
}

// With an entry, only the button of its type is touched. Without one, all three are turned off, as
// there is no type to go by.
void RollingRewardCardUI::SetButtonClickable(bool isMain)
{
    if (!_currentReward) {
        m_FreeButton->SetInteractable(false);
        m_IAPButton->SetInteractable(false);
        m_AdButton->DisableRefresh();
        return;
    }
    switch (_currentReward->Type()) {
    case UnlockType::Free: m_FreeButton->SetInteractable(isMain); break;
    case UnlockType::IAP: m_IAPButton->SetInteractable(isMain); break;
    case UnlockType::RV:
        if (isMain)
            m_AdButton->EnableRefresh();
        else
            m_AdButton->DisableRefresh();
        break;
    }
}

// Leaves the ready flag alone, so it does not by itself make a card react to a click; the front
// card also needs SetReadyToClaim(true).
void RollingRewardCardUI::SetClickable(bool isMain)
{
    _isMainCard = isMain;
    SetButtonClickable(isMain);
    UpdateRewardPreviews();
}

// Clearing this flag blocks clicks while the cards move. OnButtonClicked tests it apart from the
// main-card flag, so both must be set before an entry can be unlocked or claimed.
void RollingRewardCardUI::SetReadyToClaim(bool ready)
{
    _isReadyToClaim = ready;
    _isMainCard = ready;
    SetButtonClickable(ready);
}

// Depends only on whether a reward exists, so the rewards of locked cards can be previewed too.
void RollingRewardCardUI::UpdateRewardPreviews()
{
    m_RewardCardView1->SetRewardPreviewOnClickEnabled(RewardData != nullptr, true);
    m_RewardCardView2->SetRewardPreviewOnClickEnabled(RewardData2 != nullptr, true);
}

void RollingRewardCardUI::SetArrows(bool up, bool down, bool left, bool right)
{
    m_UpArrow->SetActive(up);
    m_DownArrow->SetActive(down);
    m_LeftArrow->SetActive(left);
    m_RightArrow->SetActive(right);
}

void RollingRewardCardUI::PlayClaimAnimation()
{
    // Only the rewards that exist reach the panel.
    RewardList rewards = _currentReward ? _currentReward->Rewards() : RewardList{};
    if (rewards.empty() || !CollectRewardUI::Instance)
        return;
    // The card itself is set up with IgnoreGiving; this is the one place in the popup that asks
    // for the rewards to be given.
    CollectRewardUI::Instance->Init(std::move(rewards), std::string(RollingSnakeUIManager::REWARD_SOURCE),
                                    RewardProcessType::GiveAtEnd);
}

void RollingRewardCardUI::OnButtonClicked()
{
    if (!_currentReward)
        return Log::Warning("RollingRewardCardUI: No reward data set");
    if (!_isReadyToClaim)
        return Log::Warning("RollingRewardCardUI: Card is not ready to claim yet - animation in progress");
    if (!_isMainCard)
        return;
    if (_currentReward->State() == RewardState::Claimed)
        return Log::Warning("RollingRewardCardUI: Reward cannot be unlocked or claimed");
    RollingRewardManager* manager = RollingRewardManager::Instance.Get();
    if (!manager)
        return;
    AudioManager::ButtonClick();
    // A claim can lead to a new Setup of this same card, which replaces _currentReward. The local
    // copy keeps the clicked entry alive and unchanged for the calls below.
    const std::shared_ptr<RollingRewardData> reward = _currentReward;
    switch (reward->Type()) {
    case UnlockType::Free:
        // Two separate checks, so one click both unlocks and claims. An entry that was unlocked
        // earlier but not claimed skips the first step and is still claimed.
        if (reward->CanUnlock())
            manager->UnlockFreeReward(reward.get());
        if (reward->CanClaim())
            manager->ClaimReward(reward);
        break;
    case UnlockType::RV:
        // The answer may come long after the click, so the manager is looked up again. False also
        // arrives when an ad counted but more are required; the label then shows the new count and
        // the button is made ready for the next ad.
        manager->UnlockRewardWithRV(reward, {this, [this, reward](bool unlocked) {
                                                 if (unlocked) {
                                                     if (RollingRewardManager::Instance)
                                                         RollingRewardManager::Instance->ClaimReward(reward);
                                                     return;
                                                 }
                                                 RefreshAdCountText();
                                                 m_AdButton->EnableRefresh();
                                             }});
        break;
    case UnlockType::IAP:
        // Only success needs handling: after a purchase that did not go through, the card stays as
        // it was and can be clicked again.
        manager->UnlockRewardWithIAP(reward, {this, [reward](bool unlocked) {
                                                  if (unlocked && RollingRewardManager::Instance)
                                                      RollingRewardManager::Instance->ClaimReward(reward);
                                              }});
        break;
    }
}

// The popup

RollingRewardManager* RollingSnakeUIManager::Manager() { return RollingRewardManager::Instance.Get(); }

void RollingSnakeUIManager::Initialize(Ref<IPopupButtonContext> context)
{
    // The HUD button lives outside this prefab, so the closing flight learns its target here.
    if (!m_ButtonRect && context && context->ButtonObject())
        m_ButtonRect = context->ButtonObject()->GetComponent<RectTransform>();
    if (RollingOfferController::Instance && RollingOfferController::Instance->Button())
        RollingOfferController::Instance->Button()->RegisterUI(this);
}

void RollingSnakeUIManager::OnCreate()
{
    UIPanel::OnCreate();
    closeButton->OnClick.Subscribe(this, &RollingSnakeUIManager::OnCloseClicked);
}

void RollingSnakeUIManager::OnDestroy()
{
    // The manager is a singleton that can outlive the popup, so it must not keep handlers of a
    // destroyed object.
    if (RollingRewardManager* manager = Manager()) {
        manager->OnRewardClaimed.UnsubscribeAll(this);
        manager->OnTimerReset.UnsubscribeAll(this);
        manager->OnDurationExpired.UnsubscribeAll(this);
    }
    // The end of this sequence calls back into the popup, so it is stopped before the popup goes
    // away.
    _hideSequence.Kill();
    UIPanel::OnDestroy();
}

Sequence RollingSnakeUIManager::PlayShow()
{
    RollingRewardManager* manager = Manager();
    // Done before the cards are filled below, so they show the refreshed entries.
    if (manager && manager->IsInitialized() && manager->HasListProvider())
        manager->RefreshCachedRewards();
    // Slots measured earlier are reused and the cards are in place before the opening starts.
    // Otherwise the routine measures them over several frames while the popup opens.
    if (_hasInitialized) {
        InitializeRewardsFromManager();
        RepositionItemsToSnakeOrder();
        RefreshLayout();
        if (m_ScrollRect)
            m_ScrollRect->SetNormalizedPosition({0, 1});
    } else {
        StartRoutine(RebuildDuringOpen());
    }
    // The clock ticks only once the cards are measured, which takes a few frames on a first opening: until then it
    // shows the time as it was at the opening rather than an empty label.
    if (manager)
        remainingTimeText->SetText(RollingRewardTimerService::ClockText(manager->RemainingTicks()));
    return UIPanel::PlayShow();
}

void RollingSnakeUIManager::BeforeShow()
{
    // The popup itself is the key of the suppression; PlayHideSequence and NotifyPopupClosed
    // release it with the same key.
    if (AdManager::Instance)
        AdManager::Instance->SuppressBanner(this);
    // Allows one close notice for this opening.
    _didNotifyPopupClosed = false;
    if (m_SeasonTitleText)
        if (const Ref<CurvedTextEasy> curve = m_SeasonTitleText->GetComponent<CurvedTextEasy>()) {
            curve->SetEnabled(false);
            m_SeasonTitleText->Info();
            curve->SetEnabled(true);
        }
    // The closing flight leaves the body at scale 0 and at the button's position, so both are put
    // back before it shows again.
    if (m_PopUpRect) {
        m_PopUpRect->SetAnchoredPosition({0, 0});
        m_PopUpRect->SetLocalScale(1);
    }
    UIPanel::BeforeShow();
}

// Matches the cards to the entries by visible index. Cards are added up to the size of the whole
// list and never removed here: with 10 cards and 3 entries claimed, cards 0 to 6 are filled and 7
// to 9 are hidden.
void RollingSnakeUIManager::InitializeRewardsFromManager()
{
    RollingRewardManager* manager = Manager();
    if (!manager)
        return Log::Error(
            "<color=red>[RollingReward IManager]</color> Manager is NULL inside InitializeRewardsFromManager!");
    while (Count(rewardItems) < Count(manager->RewardList)) {
        const Ref<RollingRewardCardUI> card = CreateCard();
        // Without this exit, a missing template would keep the loop running forever.
        if (!card)
            break;
        rewardItems.push_back(card);
    }
    for (int v = 0; v < Count(rewardItems); ++v) {
        const Ref<RollingRewardCardUI>& card = rewardItems[v];
        if (const std::shared_ptr<RollingRewardData> entry = manager->GetRewardAtVisibleIndex(v)) {
            card->SetObjectActive(true);
            // A claim cut short by a closing can leave the front card shrunk.
            card->GetRectTransform()->SetLocalScale(1);
            card->Setup(entry, v == 0);
            if (v == 0) {
                card->SetReadyToClaim(true);
                card->SetClickable(true);
            }
        } else {
            card->SetObjectActive(false);
        }
    }
    // This runs again on later openings and rebuilds. Unsubscribing first keeps one handler per
    // event; a second one would start two claim sequences for one claim.
    manager->OnRewardClaimed.Unsubscribe(this, &RollingSnakeUIManager::OnRewardClaimed);
    manager->OnRewardClaimed.Subscribe(this, &RollingSnakeUIManager::OnRewardClaimed);
    manager->OnTimerReset.Unsubscribe(this, &RollingSnakeUIManager::OnTimerReset);
    manager->OnTimerReset.Subscribe(this, &RollingSnakeUIManager::OnTimerReset);
    manager->OnDurationExpired.Unsubscribe(this, &RollingSnakeUIManager::OnDurationExpired);
    manager->OnDurationExpired.Subscribe(this, &RollingSnakeUIManager::OnDurationExpired);
}

Ref<RollingRewardCardUI> RollingSnakeUIManager::CreateCard()
{
    if (!m_CardTemplate || !contentParent) {
        Log::Error("RollingSnakeUIManager needs m_CardTemplate and contentParent to make cards.");
        return nullptr;
    }
    return Instantiate(m_CardTemplate, contentParent);
}

Routine RollingSnakeUIManager::RebuildDuringOpen()
{
    if (!_hasInitialized)
        co_await RebuildLayout();
}

// Lets the grid place the cards, records where they land, then takes over their positions. The
// frames in between give the layout time to settle.
Routine RollingSnakeUIManager::RebuildLayout()
{
    InitializeRewardsFromManager();
    // An earlier rebuild left both components off, and without them there would be no new layout
    // to measure.
    gridLayoutGroup->SetEnabled(true);
    m_ContentSizeFitter->SetEnabled(true);
    co_await Frames(3);
    Layout::Flush();
    if (!contentParent)
        Log::Error("<color=red>[RollingReward IManager]</color> contentParent is NULL during rebuild!");
    else
        MeasureSlotPositions();
    // From here on cards are moved by hand, so claims cost no layout passes.
    gridLayoutGroup->SetEnabled(false);
    m_ContentSizeFitter->SetEnabled(false);
    RepositionItemsToSnakeOrder();
    RefreshLayout();
    if (m_ScrollRect)
        m_ScrollRect->SetNormalizedPosition({0, 1});
    // Set only after measuring and placing, because Update and the quick way through PlayShow rely
    // on it.
    _hasInitialized = true;
    if (RollingRewardManager* manager = Manager()) {
        const int offerId = manager->GetCurrentRollingOfferId();
        // Writes the save only when the offer differs from the one recorded. Ids begin at 1, so
        // the default of -1 never matches the first list.
        if (SaveSystem::GetInt(TRACKED_OFFER_KEY, -1) != offerId) {
            SaveSystem::SetInt(TRACKED_OFFER_KEY, offerId);
            SaveSystem::Save();
        }
    }
}

// Hidden cards take no place in the layout, so every card is shown while the slots are measured
// and then put back to its former visibility. This gives one slot per card, including those hidden
// at the moment.
void RollingSnakeUIManager::MeasureSlotPositions()
{
    const Ref<RectTransform> content = contentParent->GetSceneObject()->GetComponent<RectTransform>();
    _rewardItemVisibility.clear();
    for (const Ref<RollingRewardCardUI>& card : rewardItems) {
        _rewardItemVisibility.push_back(card->GetSceneObject()->IsActiveSelf());
        card->SetObjectActive(true);
    }
    // The second pass lays out again from the sizes that the first one set.
    for (int pass = 0; pass < 2; ++pass) {
        Layout::RebuildNow(content);
        Layout::Flush();
    }
    snakeSlotPositions.clear();
    for (const Ref<RollingRewardCardUI>& card : rewardItems)
        snakeSlotPositions.push_back(card->GetSceneObject()->GetComponent<RectTransform>()->AnchoredPosition());
    for (int i = 0; i < Count(rewardItems); ++i)
        rewardItems[i]->SetObjectActive(_rewardItemVisibility[i]);
}

// Slots are stored in card order of the grid, while steps follow the snake path, so each step is
// translated first. A step beyond the measured slots gives nothing, and callers leave the card
// where it is or add none.
std::optional<Vec2> RollingSnakeUIManager::SlotPosition(int step) const
{
    const int slot = GetSnakeSlotForStep(step);
    if (slot < 0 || slot >= Count(snakeSlotPositions))
        return std::nullopt;
    return snakeSlotPositions[slot];
}

void RollingSnakeUIManager::RepositionItemsToSnakeOrder()
{
    for (int v = 0; v < Count(rewardItems); ++v)
        if (const std::optional<Vec2> slot = SlotPosition(v))
            rewardItems[v]->GetRectTransform()->SetAnchoredPosition(*slot);
}

void RollingSnakeUIManager::RefreshLayout()
{
    for (int v = 0; v < Count(rewardItems); ++v) {
        const Ref<RollingRewardCardUI>& card = rewardItems[v];
        card->SetClickable(v == 0);
        RefreshArrows(card, v);
    }
}

// An arrow needs both this entry and the one after it, so the last entry of the chain shows none.
void RollingSnakeUIManager::RefreshArrows(Ref<RollingRewardCardUI> card, int step)
{
    RollingRewardManager* manager = Manager();
    const int next = GetNextStepIndex(step);
    if (!manager || next >= Count(rewardItems) || !manager->GetRewardAtVisibleIndex(step) ||
        !manager->GetRewardAtVisibleIndex(next))
        return card->SetArrows(false, false, false, false);
    const Vec2 from = SlotPosition(step).value_or(card->GetRectTransform()->AnchoredPosition());
    const Vec2 to = SlotPosition(next).value_or(rewardItems[next]->GetRectTransform()->AnchoredPosition());
    const Vec2 d = to - from;
    // The longer axis decides, so at most one arrow shows. A step of (200, 0) points right and (0,
    // -180) points down; a difference of 1 unit or less on that axis counts as no direction.
    if (std::abs(d.x) >= std::abs(d.y))
        card->SetArrows(false, false, d.x < -1, d.x > 1);
    else
        card->SetArrows(d.y > 1, d.y < -1, false, false);
}

// The entry passed along is not needed, because claims happen in order and the front card is the
// one to remove.
void RollingSnakeUIManager::OnRewardClaimed(RollingRewardData*)
{
    if (rewardItems.empty() || !rewardItems.front())
        return;
    StartRoutine(ClaimSequence(true));
}

// Plays the sequence without a claim, so no rewards go to the collect panel. It refuses to start
// during another sequence, which would remove a second card in the middle of the move.
void RollingSnakeUIManager::ClaimFront()
{
    if (!isAnimating && !rewardItems.empty())
        StartRoutine(ClaimSequence(false));
}

Routine RollingSnakeUIManager::ClaimSequence(bool claimForReal)
{
    isAnimating = true;
    // Held by its own reference, because the list can change during the waits below.
    const Ref<RollingRewardCardUI> front = rewardItems.front();
    if (claimForReal) {
        if (RollingRewardManager* manager = Manager())
            front->Setup(manager->GetRewardAtVisibleIndex(0), true);
        front->PlayClaimAnimation();
    }
    co_await Seconds(particleWaitDuration);
    Tween::Scale(front->GetRectTransform(), 0, shrinkDuration).SetEase(Ease::InBack);
    co_await Seconds(shrinkDuration);
    // Taken out of the list before it is destroyed, so later loops do not meet a dead card. The
    // card behind it moves to position 0, and list positions match the visible indexes again.
    std::erase(rewardItems, front);
    Destroy(front->GetSceneObject());

    // Looked up after the waits, since the manager may have gone in the meantime.
    RollingRewardManager* manager = Manager();
    if (claimForReal && manager && manager->AreAllRewardsClaimed()) {
        isAnimating = false;
        // No card is left to shift. The next opening has to build and measure its cards anew.
        _hasInitialized = false;
        PlayHideSequence();
        co_return;
    }
    // Awaited in full, so the new card enters only after the others have left the last slot.
    co_await ShiftAllItemsForward();
    SpawnNewAtBottom();
    isAnimating = false;
}

Routine RollingSnakeUIManager::ShiftAllItemsForward()
{
    RollingRewardManager* manager = Manager();
    for (int v = 0; v < Count(rewardItems); ++v) {
        const Ref<RollingRewardCardUI> card = rewardItems[v];
        const std::optional<Vec2> slot = SlotPosition(v);
        if (!card || !slot || !card->GetSceneObject()->IsActiveSelf())
            continue;
        // A card may still be moving from a previous shift or from its entry, and two tweens on
        // one position would work against each other.
        Tween::KillOf(card->GetRectTransform());
        Tween::AnchoredMove(card->GetRectTransform(), *slot, shiftDuration).SetEase(shiftEase);
        if (const std::shared_ptr<RollingRewardData> entry = manager ? manager->GetRewardAtVisibleIndex(v) : nullptr) {
            card->Setup(entry, v == 0);
            RefreshArrows(card, v);
            if (v == 0) {
                // Setup has just enabled the front card's button, so it is switched off again
                // until all cards have arrived.
                card->SetReadyToClaim(false);
                card->SetClickable(false);
            } else {
                card->SetClickable(false);
            }
        } else {
            card->SetObjectActive(false);
        }
        // With a shift of 0.3 s, an item delay of 0.05 s and five moving cards, waiting for each
        // takes 5 × 0.35 = 1.75 s. Overlapping moves take 5 × 0.05 s plus a final 0.3 s, 0.55 s in
        // all.
        co_await Seconds(waitForEachItem ? shiftDuration + itemDelay : itemDelay);
    }
    if (!waitForEachItem)
        co_await Seconds(shiftDuration);
    if (!rewardItems.empty()) {
        // The front card accepts clicks only from here on, once the moves are over.
        rewardItems.front()->SetReadyToClaim(true);
        rewardItems.front()->SetClickable(true);
    }
}

void RollingSnakeUIManager::SpawnNewAtBottom()
{
    RollingRewardManager* manager = Manager();
    if (!m_CardTemplate || !contentParent || !manager)
        return;
    const int remaining = std::max(0, Count(manager->RewardList) - manager->GetCurrentIndex());
    const int step = Count(rewardItems);
    // The number of cards is also the step of the next one. With 20 entries at index 5, 15 remain:
    // 14 cards get one more at step 14, while 15 cards already cover the rest.
    if (step >= remaining)
        return;
    const std::shared_ptr<RollingRewardData> entry = manager->GetRewardAtVisibleIndex(step);
    if (!entry)
        return Log::Warning(
            "RollingSnakeUIManager: expected another visible reward at step {}, but none was found. Remaining reward "
            "count: {}",
            step, remaining);
    const std::optional<Vec2> slot = SlotPosition(step);
    // Checked before a card is created, so no card is left without a place on the path.
    if (!slot)
        return Log::Info("No slot available for step {}", step);
    const Ref<RollingRewardCardUI> card = CreateCard();
    if (!card)
        return;
    rewardItems.push_back(card);
    const Ref<RectTransform> rect = card->GetRectTransform();
    // Starts spawnOffset below its slot and rises into it.
    rect->SetAnchoredPosition(*slot - Vec2(0, spawnOffset));
    rect->SetLocalScale(1);
    Tween::KillOf(rect);
    Tween::AnchoredMove(rect, *slot, spawnDuration).SetEase(spawnEase);
    card->Setup(entry, false);
    RefreshArrows(card, step);
}

// Shows the manager's latest value without refreshing the timer, so the text changes only as the
// timer is refreshed elsewhere.
void RollingSnakeUIManager::Update()
{
    UIPanel::Update();
    if (_hasInitialized)
        if (RollingRewardManager* manager = Manager()) {
            _tempTimeSpan = TimeSpan::FromTicks(manager->RemainingTicks());
            remainingTimeText->SetText(RollingRewardTimerService::ClockText(_tempTimeSpan.ticks));
        }
}

void RollingSnakeUIManager::OnCloseClicked()
{
    AudioManager::ButtonClick();
    PlayHideSequence();
}

void RollingSnakeUIManager::PlayHideSequence()
{
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    // Without a body or a target there is nothing to animate, so the popup hides at once.
    if (!m_PopUpRect || !m_ButtonRect) {
        InstantHide();
        return RunFullyClosed();
    }
    // A second tap on the close button during the flight must not start it over.
    if (_hideSequence.IsPlaying())
        return;
    // The sequence is built on the first closing, kept alive by Keep and replayed on later ones.
    if (_hideSequence) {
        _hideSequence.Restart();
        return;
    }
    const Ref<RectTransform> body = m_PopUpRect;
    const Ref<Transform> parent = body->Parent();
    // The button sits under another parent, so its position is converted into the space in which
    // the body moves.
    const Vec3 target = parent ? parent->InverseTransformPoint(m_ButtonRect->Position()) : m_ButtonRect->Position();
    // The shrink lasts the full 0.7 s. The body swings sideways until 0.3 s, while the flight to
    // the button runs from 0.25 to 0.55 s and takes over. Unscaled time lets it finish while the
    // game is paused.
    _hideSequence = Sequence::Create(this)
                        .Insert(0, Tween::Scale(body, 0, 0.7f))
                        .Insert(0, Tween::AnchoredMoveX(body, 250, 0.3f).SetEase(Ease::OutSine))
                        .Insert(0.25f, Tween::AnchoredMove(body, Vec2(target), 0.3f).SetEase(Ease::InSine))
                        .Unscaled()
                        .Keep()
                        .OnComplete(this, [this] {
                            // Hidden first, so that listeners who open something else in answer
                            // find the popup already gone.
                            InstantHide();
                            Log::Info("[RollingSnakeUIManager] Hide sequence completed. Notifying popup close.");
                            NotifyPopupClosed();
                            RunFullyClosed();
                        });
}

void RollingSnakeUIManager::AfterHide()
{
    UIPanel::AfterHide();
    Log::Info("[RollingSnakeUIManager] AfterHide invoked. Notifying popup close.");
    NotifyPopupClosed();
    RunFullyClosed();
}

void RollingSnakeUIManager::NotifyPopupClosed()
{
    // Several ways of closing lead here, and the first sets the flag, so OnPopupClosed is raised
    // once per opening until BeforeShow clears it.
    if (std::exchange(_didNotifyPopupClosed, true))
        return;
    if (AdManager::Instance)
        AdManager::Instance->UnsuppressBanner(this);
    OnPopupClosed.Raise();
}

void RollingSnakeUIManager::RunFullyClosed()
{
    // A copy, so a callback that replaces the field does not destroy itself while it runs.
    const Action callback = _onPopupFullyClosed;
    callback();
}

void RollingSnakeUIManager::OnDurationExpired()
{
    // Cleared even while hidden, so the next opening rebuilds the cards instead of reusing those
    // of the ended cycle.
    _hasInitialized = false;
    // A hidden popup has nothing to close; closing it anyway would tell its waiters it closed a second time.
    if (IsVisible())
        PlayHideSequence();
}

Routine RollingSnakeUIManager::RebuildOnTimerReset() { co_await RebuildLayout(); }

void RollingSnakeUIManager::OnTimerReset()
{
    _hasInitialized = false;
    // An open popup changes to the new cycle at once; a hidden one rebuilds at its next opening,
    // because the flag is cleared.
    if (IsVisible())
        StartRoutine(RebuildOnTimerReset());
}

} // namespace Pelanor

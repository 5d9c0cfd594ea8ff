/*
 * Unlocks the welcome pack, brings up its popup and animates it. There are two ways in: reaching
 * an XP level queues the popup among the level-up actions, and a completed objective shows it
 * after a wait for a free moment. The popup hands its pack data to a preview, which fills the
 * reward cards, and the opening animation then scales up just the cards that the preview left
 * active. Purchases go from the pack data to PurchaseManager.
 */
#include "game/liveops/welcome/WelcomePack.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/boot/levelup/LevelUpActionsController.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/remote/RemoteConfigDataField.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/popups/PopupControls.h"

namespace Pelanor {

REGISTER(WelcomePackOfferData, Rewards);
REGISTER(WelcomePackPopupUI, m_ItemsPreview);
REGISTER(WelcomePackController, m_SideQuestObjectiveEventSo, m_WelcomeIAPAtXpLevel);
REGISTER(WelcomePackOfferUI, m_WelcomePackPopupUI, m_DimmedScreenCanvasGroup, m_WelcomePackBannerRect,
         m_GemAndZodeParentRect, m_TimerRect, m_BackGroundGlow, m_BuyButtonRect, m_CloseButtonRect,
         m_ValueMultiplierRect, m_RewardBGRect, m_PopUpRect, m_PopUpRectInitialHeight, m_PopUpRectInitialYPos,
         m_PopUpRectFinalHeight, m_PopUpRectFinalYPos);

// The offer

void WelcomePackOfferData::OnEnable()
{
    PackOfferData::OnEnable();
    if (!m_IAPItem)
        return;
    // Removed before it is added, so enabling the data repeatedly still leaves one handler and a
    // purchase is reported once.
    m_IAPItem->OnPurchased.Unsubscribe(this, &WelcomePackOfferData::OnPurchased);
    m_IAPItem->OnPurchased.Subscribe(this, &WelcomePackOfferData::OnPurchased);
}

void WelcomePackOfferData::OnPurchased() { PurchaseManager::OnWelcomePackBought(*this); }

// Cards fill from the end: with 5 cards and 3 rewards, cards 2, 3 and 4 take rewards 0, 1 and 2.
// All cards are hidden first, so none keeps an earlier reward, and null data shows none.
void WelcomePackPopupUI::Initialize(Ref<WelcomePackOfferData> data)
{
    _data = data;
    for (const Ref<CardViewBase>& card : m_ItemsPreview)
        card->SetObjectActive(false);
    const RewardList rewards = data ? data->GetValidRewards() : RewardList{};
    // An offer with more rewards than cards shows the last ones rather than reading past the list.
    for (size_t i = 0; i < rewards.size() && i < m_ItemsPreview.size(); ++i) {
        const Ref<CardViewBase>& card = m_ItemsPreview[m_ItemsPreview.size() - 1 - i];
        card->SetupOfferPreview(rewards[rewards.size() - 1 - i]);
        card->SetRewardPreviewOnClickEnabled(true, true);
        card->SetObjectActive(true);
    }
}

// Asks for the valid rewards anew at each enabling, as they may differ from those of the last
// opening. Before the first Initialize there is no data and nothing to fill.
void WelcomePackPopupUI::OnEnable()
{
    if (_data)
        Initialize(_data);
}

void WelcomePackPopupUI::Start()
{
    if (PurchaseManager::Instance && PurchaseManager::Instance->IsNoAdsAvailableToPurchase())
        PurchaseManager::Instance->ShopData()->m_NoAdPackData->OnAdsRemovedPurchased.Subscribe(
            this, &WelcomePackPopupUI::OnAdsRemovedPurchased);
}

void WelcomePackPopupUI::OnDestroy()
{
    if (PurchaseManager::Instance)
        PurchaseManager::Instance->ShopData()->m_NoAdPackData->OnAdsRemovedPurchased.UnsubscribeAll(this);
}

// One notice is enough, so the handler removes itself, then refills the cards from the rewards
// that are valid now.
void WelcomePackPopupUI::OnAdsRemovedPurchased()
{
    PurchaseManager::Instance->ShopData()->m_NoAdPackData->OnAdsRemovedPurchased.UnsubscribeAll(this);
    Initialize(_data);
}

// The controller

void WelcomePackController::OnCreate()
{
    Instance = this;
    IAPPackController::OnCreate();
}

void WelcomePackController::Start()
{
    // A player already at the level gets no subscription here, which leaves the objective as the
    // way to the offer.
    if (PlayerLevelManager::Instance->CurrentPlayerXPLevel() < m_WelcomeIAPAtXpLevel->GetValue())
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &WelcomePackController::OnPlayerLevelledUp);
    if (m_SideQuestObjectiveEventSo)
        m_SideQuestObjectiveEventSo->ObjectiveCompletedEvent.Subscribe(
            this, &WelcomePackController::OnObjectiveCompletedEvent);
}

void WelcomePackController::OnDestroy()
{
    if (PlayerLevelManager::Instance)
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &WelcomePackController::OnPlayerLevelledUp);
    if (m_SideQuestObjectiveEventSo)
        m_SideQuestObjectiveEventSo->ObjectiveCompletedEvent.Unsubscribe(
            this, &WelcomePackController::OnObjectiveCompletedEvent);
    IAPPackController::OnDestroy();
}

// The test is for the level or above, so a jump from 4 to 6 still unlocks a pack set for 5.
// Unsubscribing keeps later level-ups from queuing the popup again.
void WelcomePackController::OnPlayerLevelledUp(int level)
{
    if (level < m_WelcomeIAPAtXpLevel->GetValue())
        return;
    Unlock();
    PlayerLevelManager::Instance->OnPlayerLevelledUp.Unsubscribe(this, &WelcomePackController::OnPlayerLevelledUp);
    LevelUpActionsController::Instance->AddToILevelUpAction(this);
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Subscribe(
        this, &WelcomePackController::OnAllLevelUpActionCompleted);
}

// Each way out has to call OnActionCompleted, or the level-up sequence would wait forever: at once
// if the offer is unavailable, after the one-second wait if it has become so, otherwise when the
// popup closes.
void WelcomePackController::StartAction()
{
    if (!m_OfferPopUI->IsAvailableNow())
        return OnActionCompleted();
    m_OfferPopUI->OnPopupClosed.Subscribe(this, &WelcomePackController::OnPopupClosed);
    CallAfter(
        1,
        [this] {
            // It may have been bought or timed out during the wait; the sequence must not hang on it.
            if (!m_OfferPopUI->IsAvailableNow()) {
                m_OfferPopUI->OnPopupClosed.Unsubscribe(this, &WelcomePackController::OnPopupClosed);
                return OnActionCompleted();
            }
            m_OfferPopUI->PlayShow();
        },
        TimeMode::Unscaled);
}

// Unsubscribes first, so closing the popup later, outside the level-up sequence, does not complete
// an action again.
void WelcomePackController::OnPopupClosed()
{
    m_OfferPopUI->OnPopupClosed.Unsubscribe(this, &WelcomePackController::OnPopupClosed);
    OnActionCompleted();
}

// Takes the pack off the action list once the sequence is over, so the next level-up does not show
// it again.
void WelcomePackController::OnAllLevelUpActionCompleted()
{
    LevelUpActionsController::Instance->OnAllLevelUpActionsCompleted.Unsubscribe(
        this, &WelcomePackController::OnAllLevelUpActionCompleted);
    LevelUpActionsController::Instance->RemoveFromILevelUpAction(this);
}

void WelcomePackController::OnObjectiveCompletedEvent(Objective&) { StartRoutine(UnlockAndShowWhenFree()); }

// Waits 2 seconds of real time, then for as long as MayOfferPopup refuses.
Routine WelcomePackController::UnlockAndShowWhenFree()
{
    co_await RealSeconds(2);
    // A step is often done in a screen, an upgrade bought in its own; the offer must not cover it.
    co_await Until(MayOfferPopup);
    UnlockAndShow();
}

// The popup

void WelcomePackOfferUI::SetupInternal(Ref<PackOfferData> packData)
{
    IAPPackOfferUI::SetupInternal(packData);
    // The cast gives null for any other kind of pack. The preview then gets an empty reference and
    // hides its cards, and the other methods check Data before using it.
    Data = dynamic_cast<WelcomePackOfferData*>(packData.Get());
    m_WelcomePackPopupUI->Initialize(Data ? Ref<WelcomePackOfferData>(Data) : Ref<WelcomePackOfferData>());
}

void WelcomePackOfferUI::Start()
{
    // A pack already bought skips the base start, the callbacks and the glow's rotation.
    if (Data && Data->IsPurchased())
        return;
    IAPPackOfferUI::Start();
    RegisterOfferCallbacks();
    Tween::LocalRotate(m_BackGroundGlow, Vec3(0, 0, 360), 10, RotateMode::Beyond360).SetLoops(-1).Unscaled();
}

void WelcomePackOfferUI::OnDestroy()
{
    if (Data)
        Data->RepeatTimeData().OnOfferStateChanged.Unsubscribe(this, &WelcomePackOfferUI::RefreshUI);
    IAPPackOfferUI::OnDestroy();
}

// Safe to repeat, as the old handler is removed first. The closing refresh picks up any change of
// state that came before the subscription.
void WelcomePackOfferUI::RegisterOfferCallbacks()
{
    if (!Data)
        return;
    Data->RepeatTimeData().OnOfferStateChanged.Unsubscribe(this, &WelcomePackOfferUI::RefreshUI);
    Data->RepeatTimeData().OnOfferStateChanged.Subscribe(this, &WelcomePackOfferUI::RefreshUI);
    Data->RefreshValue();
}

void WelcomePackOfferUI::RefreshUI()
{
    if (Data)
        Data->RefreshValue();
}

// Puts every part in its starting pose, then builds the tweens that bring it to its final one.
// Earlier sequences are killed first, so that a quick reopening does not have two of them driving
// the same parts.
void WelcomePackOfferUI::PopUpAnimationSequence()
{
    IAPPackOfferUI::PopUpAnimationSequence();
    _popUpSequence.Kill();
    _rewardPopSequence.Kill();
    // Each part set to zero here needs its own Scale tween in the sequence below, or it stays
    // invisible.
    for (const Ref<RectTransform>& rect : {m_WelcomePackBannerRect, m_GemAndZodeParentRect, m_TimerRect,
                                           m_BackGroundGlow, m_BuyButtonRect, m_CloseButtonRect})
        rect->SetLocalScale(Vec3(0));
    m_DimmedScreenCanvasGroup->SetAlpha(0);
    m_PopUpRect->SetSize(Axis::Vertical, m_PopUpRectInitialHeight);
    m_RewardBGRect->SetSize(Axis::Horizontal, 0);
    const float bodyX = m_PopUpRect->AnchoredPosition().x;
    m_PopUpRect->SetAnchoredPosition({bodyX, m_PopUpRectInitialYPos});

    _itemsPreview.clear();
    for (const Ref<CardViewBase>& card : m_WelcomePackPopupUI->m_ItemsPreview) {
        // Initialize decides which cards are active, so it must have run before this.
        if (!card->GetSceneObject()->IsActiveSelf())
            continue;
        const Ref<RectTransform> rect = card->GetComponent<RectTransform>();
        _itemsPreview.push_back(rect);
        rect->SetLocalScale(Vec3(0));
    }
    // Built paused, and started by the callback at 0.45 seconds. With the delay of 0.1 and the
    // growth of 0.25, the cards reach full size together at about 0.8 seconds.
    _rewardPopSequence = Sequence::Create(this).Unscaled().Paused();
    for (const Ref<RectTransform>& rect : _itemsPreview)
        _rewardPopSequence.Join(Tween::Scale(rect, 1, 0.25f).SetEase(Ease::OutBack).SetDelay(0.1f));

    // Only the height changes; the width is carried over from the current size.
    const Vec2 bodySize{m_PopUpRect->SizeDelta().x, m_PopUpRectFinalHeight};
    const Vec2 stripSize{680, m_RewardBGRect->SizeDelta().y};
    // The first number of each Insert is its start time, so the steps overlap. The buttons come
    // last, from 0.55 to 0.85 seconds, which ends the sequence.
    _popUpSequence =
        Sequence::Create(this)
            .Unscaled()
            .Insert(0, Tween::Fade(m_DimmedScreenCanvasGroup, 1, 0.2f).SetEase(Ease::OutSine))
            .Insert(0, Tween::Scale(m_WelcomePackBannerRect, 1, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.15f, Tween::Size(m_PopUpRect, bodySize, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.15f, Tween::AnchoredMove(m_PopUpRect, {bodyX, m_PopUpRectFinalYPos}, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.25f, Tween::Scale(m_GemAndZodeParentRect, 1, 0.25f).SetEase(Ease::OutBack))
            .Insert(0.35f, Tween::Scale(m_TimerRect, 1, 0.25f).SetEase(Ease::OutBack))
            .Insert(0.35f, Tween::PunchRotation(m_ValueMultiplierRect, Vec3(0, 0, 25), 1, 5, 10).SetEase(Ease::OutSine))
            .Insert(0.35f, Tween::Size(m_RewardBGRect, stripSize, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.45f, Tween::Scale(m_BackGroundGlow, 1, 0.25f).SetEase(Ease::OutBack))
            .InsertCallback(0.45f, this, [this] { _rewardPopSequence.Restart(); })
            .Insert(0.55f, Tween::Scale(m_BuyButtonRect, 1, 0.3f).SetEase(Ease::OutBack))
            .Insert(0.55f, Tween::Scale(m_CloseButtonRect, 1, 0.3f).SetEase(Ease::OutBack));
}

} // namespace Pelanor

/*
 * Presents a reward in a panel while game time stands still, and offers to double a Trinkets find
 * for a rewarded ad. Finds arrive through the cargo storage's event and `ShowUI`; other callers
 * enter at `InitAndShow`. Both paths blank the panel, wait, stop time and play the reveal, whose
 * end enables the tap to continue and reports completion. `_isShowing` is held from the start of
 * this until `AfterHide`, which also lets time run again. Tweens must use unscaled time, or they
 * would stand still with the game.
 */
#include "game/liveops/raredoubling/RareItemCollectUI.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/rewards/RewardClaimCardView.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/items/cards/ItemCollectionEffect.h"
#include "game/shops/ads/AdManager.h"
#include "game/ui/ads/AdButton.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor::UI {

REGISTER(RareItemCollectUI, m_AdOpenFree, m_GetText, GetLabel, m_TapToContinue, m_ItemName, m_QuantityText,
         QuantityLabel, m_RewardCardUI, m_ItemHeaderCanvasGroup, m_ItemNameCanvasGroup, m_QuantityCanvasGroup,
         m_ItemCardCanvasGroup, m_ItemParticleCanvasGroup);

void RareItemCollectUI::OnCreate()
{
    if (!Instance)
        Instance = this;
    UIPanel::OnCreate();
    // The search may find nothing, so later uses test the reference; the panel then still works
    // through `InitAndShow`.
    _cargoStorage = FindComponent<CargoStorage>(Inactive::Include);
    m_TapToContinue->OnClick.Subscribe(this, &RareItemCollectUI::OnTapContinue);
    m_AdOpenFree->OnClick.Subscribe(this, &RareItemCollectUI::OnClickOpenAgain);
}

void RareItemCollectUI::Start()
{
    UIPanel::Start();
    m_GetText->SetText(GetLabel.Get() + " 2X");
    if (_cargoStorage)
        _cargoStorage->ItemCollectedEvent.Subscribe(this, &RareItemCollectUI::OnCollectItem);
}

void RareItemCollectUI::OnDestroy()
{
    UIPanel::OnDestroy();
    if (_cargoStorage)
        _cargoStorage->ItemCollectedEvent.Unsubscribe(this, &RareItemCollectUI::OnCollectItem);
}

void RareItemCollectUI::OnCollectItem(Ref<ICollectibleItemData> item, int64_t amount)
{
    const Ref<Currency> currency = item.As<Currency>();
    if (currency && currency->CurrencyType == CurrencyType::Trinkets)
        ShowUI(currency, amount);
}

void RareItemCollectUI::ShowUI(Ref<Currency> rareItem, int64_t amount)
{
    // A find that arrives while the panel is taken is not queued; it simply gets no presentation.
    if (_isShowing)
        return;
    _isShowing = true;
    // The routine started in here waits a second before `LoadRewards` reads `_collectable`, so the
    // fields set after this call are still in time.
    InitAndShow(std::make_shared<CurrencyRewardData>(rareItem, amount), "", {});
    // After the set-up, which forgets any earlier presentation's item.
    _collectable = rareItem;
    _collectedAmount = amount;
}

void RareItemCollectUI::InitAndShow(std::shared_ptr<IRewardData> reward, std::string source, Action onComplete)
{
    // Marked here too, so that a rare item picked up while a world drop waits to be shown cannot take its place.
    _isShowing = true;
    SetupRewardData(std::move(reward), std::move(source), std::move(onComplete));
    StartBound([this]() -> Routine {
        co_await Seconds(1, TimeMode::Unscaled);
        // The pause would freeze a found item's icon in mid-air over the panel, so it lands first.
        co_await Until(
            [] { return !ItemCollectionEffect::Instance || !ItemCollectionEffect::Instance->IsIconFlying(); });
        Time::SetScale(0);
        LoadRewards();
        PlayShow();
    });
}

void RareItemCollectUI::SetupRewardData(std::shared_ptr<IRewardData> reward, std::string source, Action onComplete)
{
    _iRewardsData = std::move(reward);
    _rewardSource = std::move(source);
    _collectable = {};
    // Disabled and scaled to nothing, the tap cannot close the panel before the reveal has ended.
    m_TapToContinue->SetInteractable(false);
    m_TapToContinue->GetTransform()->SetLocalScale(0);
    m_ItemName->SetText(_iRewardsData->GetLocalizedName());
    m_AdOpenFree->GetTransform()->SetLocalScale(0);
    // The label does not show the amount: it reads 1 for a find of any size and 2 after doubling.
    SetQuantityText(1);
    for (const Ref<CanvasGroup>& group : {m_ItemHeaderCanvasGroup, m_ItemNameCanvasGroup, m_QuantityCanvasGroup,
                                          m_ItemCardCanvasGroup, m_ItemParticleCanvasGroup})
        group->SetAlpha(0);
    if (const Ref<ParticleSystem> particles = m_ItemParticleCanvasGroup->GetComponent<ParticleSystem>())
        particles->Play();
    m_RewardCardUI->GetTransform()->SetLocalScale(0);
    m_RewardCardUI->Init(_iRewardsData, RewardProcessType::IgnoreGiving);
    m_RewardCardUI->ShowFrontsideImmediate();
    _onComplete = std::move(onComplete);
}

void RareItemCollectUI::SetQuantityText(int count)
{
    m_QuantityText->SetText(fmt::format("{}: {}", QuantityLabel.Get(), count));
}

void RareItemCollectUI::LoadRewards()
{
    // Only a rare item just picked up can be doubled; an equipment find has nothing to double.
    const bool offerDoubling = static_cast<bool>(_collectable);
    m_AdOpenFree->SetObjectActive(offerDoubling);
    // An earlier reveal must not go on driving the same elements alongside the new one.
    _reveal.Kill();
    _reveal = Sequence::Create(this).Unscaled();
    _reveal.AppendCallback(this, [this] { m_AdOpenFree->DisableRefresh(); });
    for (const Ref<CanvasGroup>& group : {m_ItemHeaderCanvasGroup, m_ItemNameCanvasGroup, m_ItemCardCanvasGroup})
        _reveal.Insert(0, Tween::Fade(group, 1, 0.3f));
    _reveal.Insert(0.3f, Tween::Fade(m_ItemParticleCanvasGroup, 1, 0.3f));
    _reveal.Insert(0.3f, Tween::Scale(m_RewardCardUI->GetTransform(), 1, 0.5f).SetEase(Ease::OutBack));
    _reveal.Insert(0.4f, Tween::Fade(m_QuantityCanvasGroup, 1, 0.3f));
    // Without doubling, the button is inactive and keeps the zero scale from the set-up.
    if (offerDoubling)
        _reveal.Insert(1.0f, Tween::Scale(m_AdOpenFree->GetTransform(), 1, 0.3f).SetEase(Ease::OutBack));
    _reveal.Insert(1.2f, Tween::Scale(m_TapToContinue->GetTransform(), 1, 0.3f).SetEase(Ease::OutBack));
    // Appended behind the latest tween, which starts at 1.2 and lasts 0.3, so this runs about 1.5
    // seconds into the reveal, with or without the ad button.
    _reveal.AppendCallback(this, [this] { m_AdOpenFree->EnableRefresh(); });
    _reveal.OnComplete(this, &RareItemCollectUI::OnCompleteTutorial);
}

void RareItemCollectUI::OnCompleteTutorial()
{
    m_TapToContinue->SetInteractable(true);
    // `_onComplete` belongs to the caller of `InitAndShow` and is replaced with each presentation;
    // `onComplete` is the panel's own event. Both fire when the reveal ends, not when the panel
    // closes.
    _onComplete();
    onComplete.Raise();
}

void RareItemCollectUI::OnClickOpenAgain()
{
    if (!m_AdOpenFree->IsAdButton() || !_collectable)
        return;
    // Time runs at normal speed for the ad; `Get2XCurrency` stops it again until the panel has
    // hidden.
    Time::SetScale(1);
    AdManager::Instance->ShowRewardedAd(RVAdID::MULTIPLY_RARE_ITEM, {this, &RareItemCollectUI::Get2XCurrency});
}

void RareItemCollectUI::Get2XCurrency()
{
    Time::SetScale(0);
    Tween::Scale(m_AdOpenFree->GetTransform(), 0, 0.2f).Unscaled().BoundTo(this);
    // An empty pool gives no pickup.
    if (const Ref<BaseCollectible> pickup = _collectable && _cargoStorage ? _collectable->GetCollectible() : nullptr) {
        // The pickup is placed on the player before it is collected. A find of 3 yields 3 more,
        // and a recorded amount of 0 counts as 1.
        pickup->GetTransform()->SetPosition(LevelController::Instance->PlayerEntity->GetTransform()->Position());
        // A pooled pickup carries no value of its own, or a stale one: it is worth what the find was.
        pickup->SetValue(std::max<int64_t>(_collectedAmount, 1), nullptr);
        // `_isShowing` is still set, so should this collection raise `ItemCollectedEvent`,
        // `ShowUI` ignores it and the doubled item opens no second presentation. It therefore has
        // to come before the hide.
        _cargoStorage->CollectCollectible(pickup, true);
    }
    SetQuantityText(2);
    PlayHide();
}

void RareItemCollectUI::OnTapContinue() { PlayHide(); }

void RareItemCollectUI::AfterHide()
{
    // Only now can the next find be presented. Forgetting the item as well keeps a late ad click
    // from doubling it.
    _isShowing = false;
    _collectable = {};
    Time::SetScale(1);
}

} // namespace Pelanor::UI

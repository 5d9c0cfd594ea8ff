/*
 * Shows the packs and upgrades the shop sells: bundles, special packs, a sliding strip of area
 * packs, and power-ups with their confirm window. Each tab's Init decides whether the tab is
 * visible and hands data to its cards, and the cards send store purchases through PurchaseManager.
 * Purchase events lead back to Init for special and area packs, so bought ones drop out. Area
 * cards are spawned anew on each Init and shared with PanelSlider, which must get them before it
 * is initialized. Power-ups are paid for with in-game currency instead.
 */
#include "game/shops/sections/PackSections.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/upgrades/PowerUpData.h"
#include "game/shops/cards/PackCards.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/widgets/SlidePanel.h"

namespace Pelanor {

REGISTER(BundleTab, m_BundlePackList);
REGISTER(SpecialPackUI, m_Button, m_CostTxt, m_TitleTxt, m_ItemsPreview, m_Pack);
REGISTER(SpecialPackageTab, m_PackUi);
REGISTER(AreaPackFx, m_Particles, m_Tween);
REGISTER(AreaPackUI, m_Button, m_PackIcon, m_PackTitle, m_PercentageText, m_CostTxt, m_ItemsPreview, m_Fx);
REGISTER(PanelSlider, m_SlidingSpeed, m_SlidingEase, m_Content, m_LeftArrow, m_RightArrow);
REGISTER(AreaPacksTab, m_PackContainer, m_PanelSlider, m_SlidePanelWithPoints, m_SlidePanelWithTouch);
REGISTER(PowerUpPackUI, m_PowerUpData, m_Button, m_PackIcon, m_LevelTxt, m_TitleTxt, m_CostTxt, m_HighlightColor,
         LocalizedMax, LocalizedLevel);
REGISTER(PowerUpTab, m_PowerUpUnlockLevel);
REGISTER(ConfirmPowerUpBuyWindow, m_MsgText, m_PriceText, m_RewardText, m_RewardIcon, LocalizedIncrease, m_BuyButton,
         m_CancelButton, m_HighlightColor);

namespace {

const ShopData& Shop() { return *PurchaseManager::Instance->ShopData(); }

int PlayerLevel() { return PlayerLevelManager::Instance->CurrentPlayerXPLevel(); }

bool StoreReady() { return PurchaseManager::IsIapInitialized; }

/// Fills the last cards first, so that the rewards sit at the end of the row.
void FillFromTheEnd(const std::vector<Ref<CardViewBase>>& cards, const RewardList& rewards, bool shopPreview)
{
    for (const Ref<CardViewBase>& card : cards)
        card->SetObjectActive(false);
    // Cards and rewards are paired from their ends. With four cards and two rewards, card 3 gets
    // reward 1, card 2 gets reward 0, and cards 0 and 1 stay hidden. With six rewards for four
    // cards, the first two rewards are left out.
    const int shown = std::min(Count(cards), Count(rewards));
    for (int k = 1; k <= shown; ++k) {
        const Ref<CardViewBase> card = cards[Count(cards) - k];
        const std::shared_ptr<IRewardData>& reward = rewards[Count(rewards) - k];
        if (shopPreview)
            card->SetupShopPreview(reward);
        else
            card->Setup(reward, CardViewBase::VisualOptions::GenericPreview);
        card->SetRewardPreviewOnClickEnabled(true, true);
        card->SetObjectActive(true);
    }
}

} // namespace

std::string ColorTag(Color color) { return "#" + color.ToHex(); }

std::string PriceText(Ref<Currency> currency, int64_t amount)
{
    // Without a currency only the icon text is empty; the space and the amount are still written.
    return fmt::format("{} {}", currency ? currency->TMPSpriteText : std::string(), amount);
}

// Bundles

void BundleTab::OnCreate()
{
    // Hidden cards are collected as well, because Init may need to turn them on.
    _cards = GetComponentsInChildren<BundlePackUI>(Inactive::Include);
    if (StoreReady())
        RefreshPrices();
    // Subscribed even when the store is ready, so prices that arrive again later are still drawn.
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &BundleTab::RefreshPrices);
}

void BundleTab::RefreshPrices()
{
    for (const Ref<BundlePackUI>& card : _cards)
        card->RefreshPriceVisual();
}

void BundleTab::Init()
{
    const bool available = IsUnlocked();
    SetObjectActive(available);
    if (!available)
        return;
    const std::vector<BundlePack>& bundles = m_BundlePackList->m_Data;
    // The loop runs over the cards, so spare cards are hidden and bundles beyond the last card are
    // not shown.
    for (int i = 0; i < Count(_cards); ++i) {
        _cards[i]->SetObjectActive(InRange(bundles, i));
        if (InRange(bundles, i))
            _cards[i]->Setup(bundles[i]);
    }
}

// Special packs

void SpecialPackUI::OnCreate()
{
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PurchaseManager::Instance->InitiatePurchase(m_Pack->m_IAPItem);
    });
    if (StoreReady())
        RefreshPriceVisual();
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &SpecialPackUI::RefreshPriceVisual);
    // A pack that also removes ads is affected when ads are removed elsewhere. It then runs Init
    // again, which asks the pack for its valid rewards afresh.
    const bool removesAds = std::ranges::any_of(
        m_Pack->RewardData, [](const auto& reward) { return dynamic_cast<NoAdRewardData*>(reward.get()); });
    if (removesAds && PurchaseManager::Instance->IsNoAdsAvailableToPurchase())
        Shop().m_NoAdPackData->OnAdsRemovedPurchased.Subscribe(this, &SpecialPackUI::Init);
}

void SpecialPackUI::RefreshPriceVisual()
{
    m_CostTxt->SetText(PurchaseManager::Instance->GetPrice(m_Pack->m_IAPItem));
    m_TitleTxt->SetText(m_Pack->LocalizedDisplayName);
}

void SpecialPackUI::Init()
{
    RefreshPriceVisual();
    FillFromTheEnd(m_ItemsPreview, m_Pack->GetValidRewards(), true);
}

void SpecialPackageTab::OnCreate()
{
    for (const Ref<SpecialPackUI>& card : m_PackUi)
        card->Pack()->OnPackPurchased.Subscribe(this, &SpecialPackageTab::Init);
}

bool SpecialPackageTab::IsAvailable()
{
    // Empty slots in the catalogue are passed over. One pack that the player's level has reached
    // and that is not yet bought is enough to open the tab.
    return std::ranges::any_of(Shop().m_PackagesData, [](const Ref<SpecialPack>& pack) {
        return pack && pack->UnlockLevel() <= PlayerLevel() && !pack->IsPurchased();
    });
}

void SpecialPackageTab::Init()
{
    SetObjectActive(IsAvailable());
    // Availability was judged from the catalogue, while the cards carry their own packs. Should
    // none of the cards have anything left to sell, the tab is hidden after all instead of
    // standing empty.
    bool anyShown = false;
    for (const Ref<SpecialPackUI>& card : m_PackUi) {
        const bool shown = !card->Pack()->IsPurchased();
        card->SetObjectActive(shown);
        if (shown)
            card->Init();
        anyShown = anyShown || shown;
    }
    if (!anyShown)
        SetObjectActive(false);
}

// Area packs

void AreaPackFx::Play()
{
    if (m_Tween)
        m_Tween->Restart();
}

void AreaPackFx::Stop()
{
    if (!m_Tween)
        return;
    // Paused before rewinding, so the timeline rests at its start instead of playing on from
    // there.
    m_Tween->Pause();
    m_Tween->Rewind();
}

void AreaPackFx::SetParticlesActive(bool on)
{
    for (const Ref<ParticleSystem>& particles : m_Particles)
        particles->SetObjectActive(on);
}

void AreaPackUI::OnCreate()
{
    // The effect may be assigned, found on the same object or absent altogether, which is why the
    // methods below test it before use.
    if (!m_Fx)
        m_Fx = GetComponent<AreaPackFx>();
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        // The pack is looked up at the time of the click, since the button is wired before Init
        // has supplied one.
        if (_pack)
            PurchaseManager::Instance->InitiatePurchase(_pack->m_IAPItem);
    });
    if (StoreReady() && _pack)
        RefreshPriceVisual();
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &AreaPackUI::RefreshPriceVisual);
}

std::string AreaPackUI::GetChapterPrefix(ChapterId chapter) { return chapter == ChapterId::Chapter2 ? "CH-2 " : ""; }

void AreaPackUI::Init(Ref<AreaPack> pack)
{
    // Must be set before RefreshPriceVisual is called below, which does nothing while there is no
    // pack.
    _pack = pack;
    if (m_PackIcon && pack->PackIcon)
        m_PackIcon->SetSprite(pack->PackIcon);
    // The prefix and the area number fill places in the translated title. Area 7 of chapter 2
    // passes "CH-2 " and 7; an area of another chapter passes an empty prefix.
    m_PackTitle->SetText(pack->LocalizedDisplayName, GetChapterPrefix(pack->UnlockAtArea.Chapter),
                         pack->UnlockAtArea.AreaNumber);
    m_PercentageText->SetText(fmt::format("{}%", pack->PercentageAmount));
    RefreshPriceVisual();
    FillFromTheEnd(m_ItemsPreview, pack->GetValidRewards(), false);
}

void AreaPackUI::RefreshPriceVisual()
{
    if (_pack)
        m_CostTxt->SetText(PurchaseManager::Instance->GetPrice(_pack->m_IAPItem));
}

void AreaPackUI::Active()
{
    // Called by the slider once a slide has arrived at this card. Deactivate only switches the
    // particles off; the tween is halted separately through StopTween.
    if (!m_Fx)
        return;
    m_Fx->SetParticlesActive(true);
    m_Fx->Play();
}

void AreaPackUI::Deactivate()
{
    if (m_Fx)
        m_Fx->SetParticlesActive(false);
}

void AreaPackUI::PlayTween()
{
    if (m_Fx)
        m_Fx->Play();
}

void AreaPackUI::StopTween()
{
    if (m_Fx)
        m_Fx->Stop();
}

Ref<RectTransform> AreaPackUI::RectTransform() const { return RectOf(this); }

void PanelSlider::OnCreate()
{
    if (m_LeftArrow)
        m_LeftArrow->OnClick.Subscribe(this, &PanelSlider::Previous);
    if (m_RightArrow)
        m_RightArrow->OnClick.Subscribe(this, &PanelSlider::Next);
}

Ref<Canvas> PanelSlider::Canvas()
{
    // Looked up once and then kept. While no canvas is found, the search is repeated on the next
    // call.
    if (!_canvas)
        _canvas = GetComponentInParent<Engine::Canvas>(Inactive::Include);
    return _canvas;
}

float PanelSlider::PageWidth()
{
    // A page is as wide as the canvas, or as this object when it has no canvas above it. Layout
    // and sliding both use this width, so they agree on where pages begin.
    const Ref<Engine::Canvas> canvas = Canvas();
    return canvas ? RectOf(canvas)->Size().x : RectOf(this)->Size().x;
}

void PanelSlider::SetPanels(std::vector<Ref<AreaPackUI>> panels)
{
    m_Panels.assign(panels.begin(), panels.end());
    // Until it is laid out again, it counts no panel that has gone.
    _activePanelCount = std::min(_activePanelCount, Count(m_Panels));
}

void PanelSlider::Initialize(int count)
{
    // More than the panels it holds would lay out pages that are not there.
    _activePanelCount = std::clamp(count, 0, Count(m_Panels));
    // A slide still running over the old strip would hold off the next slide's tween, even an immediate one.
    _slidingTween.Kill();
    // The strip starts over at its left edge, so no page has been slid to yet.
    CurrentPanelIndex = -1;
    // With no page left, arrows still shown from before would lead nowhere.
    if (_activePanelCount == 0)
        return UpdateArrows();
    const float width = PageWidth();
    m_Content->SetAnchors({0, 0}, {0, 1});
    m_Content->SetPivot({0, 0.5f});
    m_Content->SetAnchoredPosition({0, 0});
    m_Content->SetSizeDelta({width * _activePanelCount, 0});
    // Each panel's left edge lies at the start of its page. With pages 1000 wide, panel 2 with a
    // width of 800 has its centre at 2 * 1000 + 400 = 2400, so its left edge is at 2000.
    for (int i = 0; i < _activePanelCount; ++i) {
        const Ref<RectTransform> panel = m_Panels[i]->RectTransform();
        panel->SetAnchors({0, 0.5f}, {0, 0.5f});
        panel->SetPivot({0.5f, 0.5f});
        panel->SetAnchoredPosition({width * i + panel->Size().x / 2, 0});
    }
    UpdateArrows();
}

void PanelSlider::InitializeDefault()
{
    // Relies on SetPanels having been called, as the count comes from the panels held.
    Initialize(Count(m_Panels));
    SlideTo(0, true);
}

Routine PanelSlider::InitializeAfterDelay()
{
    co_await NextFrame();
    InitializeDefault();
}

void PanelSlider::SlideTo(Ref<ISliderPanel> panel, bool immediate, float speedMultiplier)
{
    if (!panel)
        return;
    // Held aside until the panel is known to be listed, so a running slide is left alone otherwise.
    const float startX = m_Content->AnchoredPosition().x;
    // A panel that is not listed, or is listed beyond the pages laid out, is ignored.
    const auto found = std::ranges::find(m_Panels, panel);
    const int index = static_cast<int>(found - m_Panels.begin());
    if (found != m_Panels.end() && index < _activePanelCount)
        SlideFrom(startX, index, immediate, speedMultiplier);
}

void PanelSlider::SlideTo(int index, bool immediate, float speedMultiplier)
{
    // Past either end there is nothing to show, so the slide is ignored.
    if (index < 0 || index >= _activePanelCount)
        return;
    SlideFrom(m_Content->AnchoredPosition().x, index, immediate, speedMultiplier);
}

void PanelSlider::SlideFrom(float startX, int index, bool immediate, float speedMultiplier)
{
    _currentXValue = startX;
    CurrentPanelIndex = index;
    // The strip moves left to bring a page into view: page 2 at a width of 1000 needs the strip at
    // -2000.
    _targetXValue = -PageWidth() * index;
    UpdateArrows();
    for (const Ref<ISliderPanel>& panel : m_Panels)
        panel->Deactivate();
    // Raised as the slide is asked for, not when it arrives. The index and the target are already
    // the new ones, so a listener can read them.
    OnSlide.Raise();
    // A slide already under way carries on from here to the new page.
    if (_slidingTween.IsActive())
        return;
    // Despite its name, m_SlidingSpeed is a duration, so a larger value slides more slowly: 0.3
    // with a multiplier of 2 takes 0.6 seconds.
    const float seconds = immediate ? 0 : m_SlidingSpeed * speedMultiplier;
    _slidingTween = Tween::Value(this, 0.0f, 1.0f, seconds,
                                 [this](float v) {
                                     // Start and target are read from the members at each step,
                                     // not captured, which is what lets a later call redirect a
                                     // running tween. The clamp keeps an ease that overshoots from
                                     // carrying the strip past its page.
                                     m_Content->SetAnchoredPosition(
                                         {_currentXValue + Math::Clamp01(v) * (_targetXValue - _currentXValue), 0});
                                 })
                        .SetEase(m_SlidingEase)
                        .OnComplete(this, [this] {
                            // The index is read on arrival, so after a redirect the page finally
                            // reached is the one activated. The range check covers panels that
                            // were replaced during the slide.
                            if (InRange(m_Panels, CurrentPanelIndex))
                                m_Panels[CurrentPanelIndex]->Active();
                        });
}

void PanelSlider::Next()
{
    // The last page is the end, with no wrap to the first. Of three pages, page 2 stays put, while
    // the index of -1 left by Initialize moves on to page 0.
    if (!GetSceneObject()->IsActiveInHierarchy() || _activePanelCount == 0 ||
        CurrentPanelIndex + 1 >= _activePanelCount)
        return;
    SlideTo((CurrentPanelIndex + 1) % _activePanelCount);
}

void PanelSlider::Previous()
{
    if (!GetSceneObject()->IsActiveInHierarchy() || _activePanelCount == 0 || CurrentPanelIndex == 0)
        return;
    // Page 0 was stopped above, so a negative index here means no page has been slid to yet, and
    // the last page is taken.
    SlideTo(CurrentPanelIndex < 0 ? _activePanelCount - 1 : CurrentPanelIndex - 1);
}

// With no pages this asks for index -1, which SlideTo ignores.
void PanelSlider::MoveToLastPanel() { SlideTo(_activePanelCount - 1, true); }

void PanelSlider::UpdateArrows()
{
    // Only pages laid out count: an arrow toward one that is not would do nothing.
    if (m_LeftArrow)
        m_LeftArrow->SetObjectActive(CurrentPanelIndex > 0);
    // With no pages the index is -1 and so is the limit, so this arrow is hidden. With three pages
    // it shows for -1, 0 and 1 and goes at 2.
    if (m_RightArrow)
        m_RightArrow->SetObjectActive(CurrentPanelIndex < _activePanelCount - 1);
}

void AreaPacksTab::OnCreate()
{
    // Follows every area pack of the catalogue, not just those now listed for the shop, so a
    // purchase of any of them rebuilds the strip.
    for (const Ref<AreaPack>& pack : Shop().GetAllAreaPacks())
        pack->OnPackPurchased.Subscribe(this, &AreaPacksTab::Init);
}

bool AreaPacksTab::IsUnlocked() const
{
    // Asks for packs that are available, while the count below asks for unlocked ones. The two
    // tests are separate and should not be swapped for one another.
    return std::ranges::any_of(Shop().GetAreaPacksForShop(),
                               [](const Ref<AreaPack>& pack) { return pack->IsAvailable(); });
}

int AreaPacksTab::NoOfPackUnlocked() const
{
    return static_cast<int>(std::ranges::count_if(Shop().GetAreaPacksForShop(),
                                                  [](const Ref<AreaPack>& pack) { return pack->IsUnlocked(); }));
}

void AreaPacksTab::Init()
{
    if (!IsUnlocked())
        return SetObjectActive(false);
    SetObjectActive(true);
    // The cards are spawned again from scratch, so the old objects go first and the list is
    // emptied before it is refilled.
    for (const Ref<AreaPackUI>& card : _spawnedPackUIs)
        Destroy(card->GetSceneObject());
    _spawnedPackUIs.clear();
    for (const Ref<AreaPack>& pack : Shop().GetAreaPacksForShop()) {
        if (!pack->IsAvailable() || !pack->PackUITemplate)
            continue;
        const Ref<SceneObject> card = Instantiate(pack->PackUITemplate.Get(), m_PackContainer);
        const Ref<AreaPackUI> ui = card->GetComponent<AreaPackUI>();
        // A template without the card would leave a blank page in the strip, one the slider cannot show.
        if (!ui) {
            Destroy(card);
            continue;
        }
        ui->Init(pack);
        _spawnedPackUIs.push_back(ui);
    }
    // Done even with no cards, so the slider lets go of the destroyed ones. It also has to come
    // before Initialize, which limits its count to the panels held at that moment.
    m_PanelSlider->SetPanels(_spawnedPackUIs);
    if (!_spawnedPackUIs.empty()) {
        const int count = Count(_spawnedPackUIs);
        m_PanelSlider->Initialize(count);
        // The strip opens on the last pack without a visible slide: with three cards that is index
        // 2. The pages must be laid out by then, or the index would be refused.
        m_PanelSlider->SlideTo(count - 1, true, 1);
        m_SlidePanelWithPoints->InitPoints(count);
        m_SlidePanelWithTouch->Init();
    }
    // Packs can be available and still yield no card, if their templates are unset or unsuitable,
    // so visibility is settled again from what was really spawned.
    SetObjectActive(!_spawnedPackUIs.empty());
}

Ref<AreaPackUI> AreaPacksTab::GetCurrentPackUI() const
{
    if (_spawnedPackUIs.empty())
        return nullptr;
    const int index = m_PanelSlider->CurrentIndex();
    // An index that fits no card, such as the -1 from before the first slide, falls back to the
    // last card, which is the one Init opens on.
    return InRange(_spawnedPackUIs, index) ? _spawnedPackUIs[index] : _spawnedPackUIs.back();
}

void AreaPacksTab::PlayCurrentPackTween()
{
    if (const Ref<AreaPackUI> card = GetCurrentPackUI())
        card->PlayTween();
}

void AreaPacksTab::StopCurrentPackTween()
{
    if (const Ref<AreaPackUI> card = GetCurrentPackUI())
        card->StopTween();
}

// Power-ups

bool PowerUpTab::IsUnlocked() const { return PlayerLevel() >= m_PowerUpUnlockLevel->XpLevel(); }

void PowerUpTab::Init() { SetObjectActive(IsUnlocked()); }

void PowerUpPackUI::OnCreate()
{
    m_Button->OnClick.Subscribe(this, &PowerUpPackUI::OnClick);
    RefreshUI();
}

void PowerUpPackUI::RefreshUI()
{
    const PowerUpData& powerUp = *m_PowerUpData;
    m_PackIcon->SetSprite(powerUp.m_Icon);
    // The upper figure is one less than the number of tiers, so a power-up with 5 tiers at tier 2
    // reads "2/4" after the label.
    m_LevelTxt->SetText(fmt::format("{} {}/{}", LocalizedLevel.Get(), powerUp.CurrentTier, powerUp.m_TierCount - 1));
    const bool max = powerUp.IsMax();
    // Below the maximum the title shows the present value and then the coming one in the highlight
    // colour, such as 10% >> (15%). At the maximum the second part is left out.
    const std::string next = max ? ""
                                 : fmt::format(" >> <color={}>({}%)", ColorTag(m_HighlightColor),
                                               Numbers::ToString(powerUp.GetNextStat().m_Value));
    m_TitleTxt->SetText(
        fmt::format("{} \n{}%{}", powerUp.LocalizedName.Get(), Numbers::ToString(powerUp.GetCurrentValue()), next));
    const PriceInfo& price = powerUp.GetNextStat().m_PriceInfo;
    // At the maximum the price is not used: the word for it takes its place and the button is
    // disabled.
    m_CostTxt->SetText(max ? LocalizedMax.Get() : PriceText(price.Currency, price.Price));
    m_Button->SetInteractable(!max);
}

void PowerUpPackUI::OnClick()
{
    AudioManager::ButtonClick();
    if (m_PowerUpData->IsMax())
        return;
    // RefreshUI is handed over as the success callback, so the card is redrawn after a purchase
    // but not after a cancel.
    ConfirmPowerUpBuyWindow::ShowWindow(m_PowerUpData, {this, &PowerUpPackUI::RefreshUI});
}

void ConfirmPowerUpBuyWindow::ShowWindow(Ref<PowerUpData> powerUp, Action onOkay)
{
    // The window must have been created already, because OnCreate sets the instance used here.
    // Both fields are filled before PlayShow, so the window opens with the new power-up and not
    // the last one.
    _instance->_powerUpData = powerUp;
    _instance->_onSuccess = std::move(onOkay);
    _instance->PlayShow();
}

void ConfirmPowerUpBuyWindow::OnCreate()
{
    Base::OnCreate();
    _instance = this;
    m_BuyButton->OnClick.Subscribe(this, &ConfirmPowerUpBuyWindow::OnBuy);
    m_CancelButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
}

void ConfirmPowerUpBuyWindow::BeforeShow()
{
    // With no power-up chosen yet there is nothing to describe, and the texts stay as they are.
    if (!_powerUpData)
        return;
    const PowerUpData& powerUp = *_powerUpData;
    // One template with the name in it, not two fragments joined by spaces and a Latin "?": that join would put
    // spaces into Chinese, part a Korean particle from its noun, and end Arabic on the wrong question mark. The name
    // is the translated one, so the sentence is in one language.
    m_MsgText->SetText(LocalizedIncrease.Get(powerUp.LocalizedName.GetOr(powerUp.m_DisplayName)));
    const PriceInfo& price = powerUp.GetNextStat().m_PriceInfo;
    m_PriceText->SetText(PriceText(price.Currency, price.Price));
    m_RewardIcon->SetSprite(powerUp.m_Icon);
    // Shows the step being bought, for example 10% >> 15%, with only the new value in the
    // highlight colour.
    m_RewardText->SetText(fmt::format("{}% >> <color={}>{}%", Numbers::ToString(powerUp.GetCurrentValue()),
                                      ColorTag(m_HighlightColor), Numbers::ToString(powerUp.GetNextStat().m_Value)));
}

void ConfirmPowerUpBuyWindow::OnBuy()
{
    AudioManager::ButtonClick();
    const PriceInfo price = _powerUpData->GetNextStat().m_PriceInfo;
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    // A balance equal to the price is enough: 50 in the account buys an upgrade at 50. With the
    // bypass on the balance is not compared, but the price is still deducted.
    if (currencies.BypassCurrencyCheck() || price.Currency->CurrencyInAccount() >= price.Price) {
        price.Currency->DeductFromAccount(price.Price);
        _powerUpData->Upgrade();
        // Called after Upgrade, so that the card redraws itself with the new tier and the next
        // price.
        _onSuccess();
        PlayHide();
    } else if (price.Currency == currencies.DiamondCurrency) {
        DiamondTopUpUI::Instance->PlayShow();
    }
}

} // namespace Pelanor

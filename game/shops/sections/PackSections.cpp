#include "game/shops/sections/PackSections.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/Button.h"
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

namespace Pelanor {

REGISTER(BundleTab, m_BundlePackList, m_Cards);
REGISTER(SpecialPackUI, m_Button, m_CostTxt, m_TitleTxt, m_ItemsPreview, m_Pack);
REGISTER(SpecialPackageTab, m_PackUi);
REGISTER(AreaPackFx, m_Particles, m_Tween);
REGISTER(AreaPackUI, m_Button, m_PackIcon, m_PackTitle, m_PercentageText, m_CostTxt, m_ItemsPreview, m_Fx);
REGISTER(PanelSlider, m_PreviousButton, m_NextButton, m_Dots, m_DotOn, m_DotOff, m_SwipeDistance);
REGISTER(AreaPacksTab, m_PackContainer, m_PanelSlider);
REGISTER(PowerUpPackUI, m_PowerUpData, m_Button, m_PackIcon, m_LevelTxt, m_TitleTxt, m_CostTxt, m_HighlightColor,
         LocalizedMax, LocalizedLevel);
REGISTER(PowerUpTab, m_PowerUpUnlockLevel);
REGISTER(ConfirmPowerUpBuyWindow, m_MsgText, m_PriceText, m_RewardText, m_RewardIcon, LocalizedIncrease, LocalizedBoost,
         m_BuyButton, m_CancelButton, m_HighlightColor);

namespace {

const ShopData& Shop() { return *PurchaseManager::Instance->ShopData(); }

int PlayerLevel() { return PlayerLevelManager::Instance->CurrentPlayerXPLevel(); }

bool StoreReady() { return PurchaseManager::IsIapInitialized; }

/// Fills the last cards first, so that the rewards sit at the end of the row.
void FillFromTheEnd(const std::vector<Ref<CardViewBase>>& cards, const RewardList& rewards, bool shopPreview)
{
    for (const Ref<CardViewBase>& card : cards)
        card->SetObjectActive(false);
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
    return fmt::format("{} {}", currency ? currency->TMPSpriteText : std::string(), amount);
}

// Bundles

void BundleTab::OnCreate()
{
    if (StoreReady())
        RefreshPrices();
    PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &BundleTab::RefreshPrices);
}

void BundleTab::RefreshPrices()
{
    for (const Ref<BundlePackUI>& card : m_Cards)
        card->RefreshPriceVisual();
}

void BundleTab::Init()
{
    const bool available = IsUnlocked();
    SetObjectActive(available);
    if (!available)
        return;
    const std::vector<BundlePack>& bundles = m_BundlePackList->m_Data;
    for (int i = 0; i < Count(m_Cards); ++i) {
        m_Cards[i]->SetObjectActive(InRange(bundles, i));
        if (InRange(bundles, i))
            m_Cards[i]->Setup(bundles[i]);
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
    return std::ranges::any_of(Shop().m_PackagesData, [](const Ref<SpecialPack>& pack) {
        return pack && pack->UnlockLevel() <= PlayerLevel() && !pack->IsPurchased();
    });
}

void SpecialPackageTab::Init()
{
    SetObjectActive(IsAvailable());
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
    if (m_Tween)
        m_Tween->Rewind();
}

void AreaPackFx::SetParticlesActive(bool on)
{
    for (const Ref<SceneObject>& particles : m_Particles)
        particles->SetActive(on);
}

void AreaPackUI::OnCreate()
{
    if (!m_Fx)
        m_Fx = GetComponent<AreaPackFx>();
    m_Button->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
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
    _pack = pack;
    if (m_PackIcon && pack->PackIcon)
        m_PackIcon->SetSprite(pack->PackIcon);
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

void PanelSlider::OnCreate()
{
    if (m_PreviousButton)
        m_PreviousButton->OnClick.Subscribe(this, [this] {
            AudioManager::ButtonClick();
            Previous();
        });
    if (m_NextButton)
        m_NextButton->OnClick.Subscribe(this, [this] {
            AudioManager::ButtonClick();
            Next();
        });
}

void PanelSlider::SetPanels(std::vector<Ref<AreaPackUI>> panels)
{
    _panels = std::move(panels);
    _current = std::max(0, Count(_panels) - 1);
    Refresh();
    OnSlide.Raise();
}

void PanelSlider::SlideTo(int index, float)
{
    // Past either end there is nothing to show, so the slide is ignored.
    if (!InRange(_panels, index))
        return;
    const int next = index;
    const bool moved = next != _current;
    _current = next;
    Refresh();
    if (moved)
        Tween::PunchScale(_panels[_current]->GetTransform(), 0.06f, 0.25f).Unscaled();
    OnSlide.Raise();
}

void PanelSlider::Refresh()
{
    for (int i = 0; i < Count(_panels); ++i) {
        _panels[i]->SetObjectActive(i == _current);
        if (i == _current)
            _panels[i]->Active();
        else
            _panels[i]->Deactivate();
    }
    for (int i = 0; i < Count(m_Dots); ++i) {
        m_Dots[i]->SetActive(i < Count(_panels) && _panels.size() > 1);
        if (const Ref<Image> dot = m_Dots[i]->GetComponent<Image>(); dot && m_DotOn && m_DotOff)
            dot->SetSprite(i == _current ? Ref<Sprite>(m_DotOn) : Ref<Sprite>(m_DotOff));
    }
    if (m_PreviousButton)
        m_PreviousButton->SetObjectActive(_current > 0);
    if (m_NextButton)
        m_NextButton->SetObjectActive(_current < Count(_panels) - 1);
}

bool PanelSlider::AcceptsDrag(const PointerEvent& event) const
{
    return std::abs(event.delta.x) > std::abs(event.delta.y);
}

void PanelSlider::OnEndDrag(const PointerEvent& event)
{
    const float moved = event.position.x - event.pressPosition.x;
    if (moved <= -m_SwipeDistance)
        Next();
    else if (moved >= m_SwipeDistance)
        Previous();
}

void AreaPacksTab::OnCreate()
{
    for (const Ref<AreaPack>& pack : Shop().GetAllAreaPacks())
        pack->OnPackPurchased.Subscribe(this, &AreaPacksTab::Init);
}

bool AreaPacksTab::IsUnlocked() const
{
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
    for (const Ref<AreaPackUI>& card : _spawnedPackUIs)
        Destroy(card->GetSceneObject());
    _spawnedPackUIs.clear();
    for (const Ref<AreaPack>& pack : Shop().GetAreaPacksForShop()) {
        if (!pack->IsAvailable() || !pack->PackUITemplate)
            continue;
        const Ref<SceneObject> card = Instantiate(pack->PackUITemplate.Get(), m_PackContainer);
        const Ref<AreaPackUI> ui = card->GetComponent<AreaPackUI>();
        if (!ui) {
            Destroy(card);
            continue;
        }
        ui->Init(pack);
        _spawnedPackUIs.push_back(ui);
    }
    m_PanelSlider->SetPanels(_spawnedPackUIs);
    SetObjectActive(!_spawnedPackUIs.empty());
}

Ref<AreaPackUI> AreaPacksTab::GetCurrentPackUI() const
{
    if (_spawnedPackUIs.empty())
        return nullptr;
    const int index = m_PanelSlider->CurrentIndex();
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
    m_LevelTxt->SetText(fmt::format("{} {}/{}", LocalizedLevel.Get(), powerUp.CurrentTier, powerUp.m_TierCount - 1));
    const bool max = powerUp.IsMax();
    const std::string next = max ? ""
                                 : fmt::format(" >> <color={}>({}%)", ColorTag(m_HighlightColor),
                                               Numbers::ToString(powerUp.GetNextStat().m_Value));
    m_TitleTxt->SetText(
        fmt::format("{} \n{}%{}", powerUp.LocalizedName.Get(), Numbers::ToString(powerUp.GetCurrentValue()), next));
    const PriceInfo& price = powerUp.GetNextStat().m_PriceInfo;
    m_CostTxt->SetText(max ? LocalizedMax.Get() : PriceText(price.Currency, price.Price));
    m_Button->SetInteractable(!max);
}

void PowerUpPackUI::OnClick()
{
    AudioManager::ButtonClick();
    if (m_PowerUpData->IsMax())
        return;
    ConfirmPowerUpBuyWindow::ShowWindow(m_PowerUpData, {this, &PowerUpPackUI::RefreshUI});
}

void ConfirmPowerUpBuyWindow::ShowWindow(Ref<PowerUpData> powerUp, Action onOkay)
{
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
    if (!_powerUpData)
        return;
    const PowerUpData& powerUp = *_powerUpData;
    m_MsgText->SetText(LocalizedIncrease.Get() + " " + powerUp.m_DisplayName + " " + LocalizedBoost.Get() + "?");
    const PriceInfo& price = powerUp.GetNextStat().m_PriceInfo;
    m_PriceText->SetText(PriceText(price.Currency, price.Price));
    m_RewardIcon->SetSprite(powerUp.m_Icon);
    m_RewardText->SetText(fmt::format("{}% >> <color={}>{}%", Numbers::ToString(powerUp.GetCurrentValue()),
                                      ColorTag(m_HighlightColor), Numbers::ToString(powerUp.GetNextStat().m_Value)));
}

void ConfirmPowerUpBuyWindow::OnBuy()
{
    AudioManager::ButtonClick();
    const PriceInfo price = _powerUpData->GetNextStat().m_PriceInfo;
    const CurrencyManager& currencies = *CurrencyManager::Instance;
    if (currencies.BypassCurrencyCheck() || price.Currency->CurrencyInAccount() >= price.Price) {
        price.Currency->DeductFromAccount(price.Price);
        _powerUpData->Upgrade();
        _onSuccess();
        PlayHide();
    } else if (price.Currency == currencies.DiamondCurrency) {
        DiamondTopUpUI::Instance->PlayShow();
    }
}

} // namespace Pelanor

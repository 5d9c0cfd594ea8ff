/*
 * Sells chests in the shop: ShopChestTab pairs the chests of the shop data with cards, and a card
 * takes keys, currency or a watched ad and opens the chest. Init binds a chest through
 * SetChestData, which also moves the currency subscriptions, so that later balance changes redraw
 * the card. The large and small cards override the same refresh methods to add their ten-fold
 * price, ad button, timer and pity texts. Whatever the payment, control ends in OpenChest, which
 * records the opens and brings up the unlock screen. ProbabilityDetailsUI is a separate panel that
 * a card opens to list a chest's odds.
 */
#include "game/shops/chests/ShopChestSection.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/audio/AudioManager.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/chance/PityManager.h"
#include "game/data/chance/RarityVisuals.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/localization/LocalizationManager.h"
#include "game/data/records/GameplayRecords.h"
#include "game/items/catalogue/ItemCollection.h"
#include "game/items/drops/RarityTableData.h"
#include "game/items/preview/ProbabilityItemUI.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/chests/ShopChestUnlockUI.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/sections/PackSections.h"
#include "game/shops/topup/TopUpUI.h"
#include "game/ui/ads/AdButton.h"

namespace Pelanor {

REGISTER(ShopChestUI, m_Title, m_Icon, m_BuyButton, m_CostAmount, m_DetailText, m_IButton, m_KeyButton, m_KeyAmount,
         m_GuaranteedColor, LocalizedPityString, LocalizedObtainableItem);
REGISTER(LargeShopChestUI, m_10XBuyButton, m_10XCostAmount, m_PityTexts);
REGISTER(SmallShopChestUI, m_ADButton, m_RemainingTimeTxt, m_RemainingTimeHolder, m_PityPanel, m_PityText);
REGISTER(ShopChestTab, m_ShopChestUI);
REGISTER(ProbabilityDetailsUI, m_CloseButton, m_ChestName, m_ProbabilityItemUIList);

namespace {

const RarityInfoProvider& Rarities() { return *ItemCollection::Instance->RarityInfoProvider; }

std::string ColouredRarity(Rarity rarity)
{
    return fmt::format("<color={}>{}</color>", ColorTag(Rarities().GetColor(rarity)), Rarities().GetLabel(rarity));
}

} // namespace

// The card

void ShopChestUI::OnCreate()
{
    m_BuyButton->OnClick.Subscribe(this, &ShopChestUI::OnBuyButtonClick);
    m_IButton->OnClick.Subscribe(this, &ShopChestUI::OniButtonClick);
    m_KeyButton->OnClick.Subscribe(this, &ShopChestUI::OnKeyButtonClick);
}

// Needs a chest, not null. The chest is bound first because RefreshUI draws from _chestData.
// Calling it again is normal, as the tab does so each time it is enabled.
void ShopChestUI::Init(Ref<Pelanor::ShopChestData> chestData)
{
    SetChestData(chestData);
    m_Title->SetText(chestData->LocalizedChestName);
    if (chestData->m_Icon)
        m_Icon->SetSprite(chestData->m_Icon);
    RefreshUI();
    OnInit.Raise();
}

// Null unbinds the card, which is how OnDestroy drops the subscriptions. The old currencies are
// released before the members are overwritten, since those members are the only record of what was
// subscribed to.
void ShopChestUI::SetChestData(Ref<Pelanor::ShopChestData> chestData)
{
    if (_keyCurrency)
        _keyCurrency->Update.Unsubscribe(this, &ShopChestUI::RefreshUI);
    if (_costCurrency)
        _costCurrency->Update.Unsubscribe(this, &ShopChestUI::UpdateCostVisual);
    _keyCurrency = _costCurrency = nullptr;
    _chestData = chestData;
    if (!chestData)
        return;
    if (chestData->m_HasKey)
        _keyCurrency = chestData->m_KeyCurrency;
    // Also without keys: a chest sold only for its price would otherwise keep the colour it had when the shop
    // opened, white after the balance fell short.
    _costCurrency = chestData->m_CostCurrency;
    // A change in keys redraws the whole card because it can swap the key and buy buttons; a
    // change in the price currency only recolours the price.
    if (_keyCurrency)
        _keyCurrency->Update.Subscribe(this, &ShopChestUI::RefreshUI);
    if (_costCurrency)
        _costCurrency->Update.Subscribe(this, &ShopChestUI::UpdateCostVisual);
}

std::string ShopChestUI::PityLine(const PityData& entry, bool localized) const
{
    const int counter = PityManager::Instance->GetPityValue(_chestData->m_ChestConfig->GetKey(entry.m_Rarity));
    // With a guarantee at 10 opens and a counter of 3, the line says 7.
    const int opens = entry.m_Count - counter;
    const std::string left = fmt::format("<color={}>{}</color>", ColorTag(m_GuaranteedColor), opens);
    // The count once more, bare, so that the text takes the noun's plural form for it.
    if (localized)
        return LocalizedPityString.Get(ColouredRarity(entry.m_Rarity), left, opens);
    return fmt::format("Guaranteed <color={}>{}</color> Item \nwithin {} opens",
                       ColorTag(Rarities().GetColor(entry.m_Rarity)), Rarities().GetLabel(entry.m_Rarity), left);
}

std::string ShopChestUI::GetLocalizedPityText(int k) const
{
    const std::vector<PityData> entries = _chestData->m_ChestConfig->GetSortedPityData();
    // Counts back from the end of the sorted list: with 3 entries, k = 1 reads index 2 and k = 3
    // reads index 0. k = 4 gives -1, which is out of range and yields an empty string. The chest
    // must have a config, which the cards check before they call.
    const int index = Count(entries) - k;
    return InRange(entries, index) ? PityLine(entries[index], true) : std::string();
}

// The same lookup as GetLocalizedPityText, but with the fixed English sentence.
std::string ShopChestUI::GetPityText(int k) const
{
    const std::vector<PityData> entries = _chestData->m_ChestConfig->GetSortedPityData();
    const int index = Count(entries) - k;
    return InRange(entries, index) ? PityLine(entries[index], false) : std::string();
}

void ShopChestUI::RefreshUI()
{
    if (!_chestData)
        return;
    const Pelanor::ShopChestData& chest = *_chestData;
    if (chest.m_ChestConfig)
        m_DetailText->SetText(LocalizedObtainableItem.Get(ColouredRarity(chest.m_ChestConfig->GetHighestRarity())));
    m_CostAmount->SetText(PriceText(chest.m_CostCurrency, chest.m_CostAmount));
    // A chest not marked as having keys counts as zero, whatever currency is set on it.
    const int64_t keys = chest.m_HasKey && chest.m_KeyCurrency ? chest.m_KeyCurrency->CurrencyInAccount() : 0;
    const bool keyMode = keys > 0;
    // The two buttons exclude each other: a single key is enough to hide the price button.
    m_KeyButton->SetObjectActive(keyMode);
    m_BuyButton->SetObjectActive(!keyMode);
    if (keyMode) {
        const std::string& icon = chest.m_KeyCurrency->TMPSpriteText;
        // 7 keys show as 7, 10 as 10/10 and 23 as 23/10; the second number is the most that one
        // tap spends.
        m_KeyAmount->SetText(keys < MaxKeyOpenCount ? fmt::format("{}{}", icon, keys)
                                                    : fmt::format("{}{}/{}", icon, keys, MaxKeyOpenCount));
    }
    UpdateCostVisual();
}

void ShopChestUI::ColourPrice(Ref<Text> text, Ref<Currency> currency, int amount)
{
    // A balance equal to the price is enough. Without a currency the price is red.
    const bool affordable = currency && currency->CurrencyInAccount() >= amount;
    text->SetColor(affordable ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

void ShopChestUI::UpdateCostVisual()
{
    if (_chestData)
        ColourPrice(m_CostAmount, _chestData->m_CostCurrency, _chestData->m_CostAmount);
}

// Pays before anything is opened, so callers open the chest only on true. With the check bypassed
// it does not refuse, though it still deducts when there is a currency; without the bypass a
// missing currency counts as too little.
bool ShopChestUI::TryPay(int amount)
{
    const Ref<Currency> currency = _chestData->m_CostCurrency;
    if (!CurrencyManager::Instance->BypassCurrencyCheck() && (!currency || currency->CurrencyInAccount() < amount)) {
        DiamondTopUpUI::Instance->PlayShow();
        return false;
    }
    if (currency)
        currency->DeductFromAccount(amount);
    return true;
}

// One tap spends all keys up to the limit: 4 keys open 4 chests, 23 open 10 and leave 13. With the
// check bypassed, it is one chest per tap.
void ShopChestUI::OnKeyButtonClick()
{
    AudioManager::ButtonClick();
    const Ref<Currency> keys = _chestData->m_KeyCurrency;
    int count = 1;
    if (!CurrencyManager::Instance->BypassCurrencyCheck()) {
        const int64_t balance = keys ? keys->CurrencyInAccount() : 0;
        if (balance < 1)
            return;
        // The smaller value is picked in 64 bits and narrowed afterwards, so a huge balance cannot
        // overflow the int.
        count = static_cast<int>(std::min<int64_t>(balance, MaxKeyOpenCount));
    }
    if (keys)
        keys->DeductFromAccount(count);
    OpenChest("Key", count);
}

void ShopChestUI::OnBuyButtonClick()
{
    AudioManager::ButtonClick();
    if (TryPay(_chestData->m_CostAmount))
        OpenChest(_chestData->m_CostCurrency ? _chestData->m_CostCurrency->CurrencyName : "", 1);
}

void ShopChestUI::OniButtonClick()
{
    AudioManager::ButtonClick();
    // The panel registers itself in its OnCreate; until then a tap only plays the click.
    if (ProbabilityDetailsUI::Instance)
        ProbabilityDetailsUI::Instance->Show(_chestData->LocalizedChestName.Get(), _chestData->m_ChestConfig);
}

// Expects the payment to be settled. Analytics gets one event per purchase, while the records and
// the chest's own event count each chest: ten keys give one analytics event and ten counts in both
// records.
void ShopChestUI::OpenChest(std::string_view purchaseMethod, int openCount)
{
    AnalyticsController::SendShopChestOpenEvent(_chestData->m_ChestName, purchaseMethod);
    for (int i = 0; i < openCount; ++i) {
        GameplayRecords::Instance->UpdateRecord(RecordType::AnyChestOpen);
        GameplayRecords::Instance->UpdateRecord(RecordType::ShopChestOpen);
        _chestData->InvokeChestOpenedEvent();
    }
    ShopChestUnlockUI::Instance->InitializeAndShow(_chestData, openCount);
}

// The large card

void LargeShopChestUI::OnCreate()
{
    Base::OnCreate();
    m_10XBuyButton->OnClick.Subscribe(this, &LargeShopChestUI::On10XBuyButtonClick);
}

void LargeShopChestUI::RefreshUI()
{
    Base::RefreshUI();
    if (!_chestData)
        return;
    m_10XCostAmount->SetText(PriceText(_chestData->m_CostCurrency, _chestData->m_10XCostAmount));
    UpdateCostVisual();
    // Zero entries without a config, which also keeps GetLocalizedPityText from being called
    // without one.
    const int entries = _chestData->m_ChestConfig ? Count(_chestData->m_ChestConfig->m_PityData) : 0;
    // The last text shows the highest rarity; texts without an entry hide.
    for (int k = 1; k <= Count(m_PityTexts); ++k) {
        // With 3 texts and 2 entries, text 2 shows the highest rarity, text 1 the next, and text 0
        // is hidden.
        const Ref<Text> text = m_PityTexts[Count(m_PityTexts) - k];
        text->SetObjectActive(k <= entries);
        if (k <= entries)
            text->SetText(GetLocalizedPityText(k));
    }
}

// The base subscribes through a pointer to the virtual method, so a change of balance reaches this
// override and colours both prices.
void LargeShopChestUI::UpdateCostVisual()
{
    Base::UpdateCostVisual();
    if (_chestData)
        ColourPrice(m_10XCostAmount, _chestData->m_CostCurrency, _chestData->m_10XCostAmount);
}

void LargeShopChestUI::On10XBuyButtonClick()
{
    AudioManager::ButtonClick();
    // The ten-fold price is a field of its own, not ten times the single price, so a discount is a
    // matter of data.
    if (TryPay(_chestData->m_10XCostAmount))
        OpenChest("10X", 10);
}

// The small card

void SmallShopChestUI::OnCreate()
{
    Base::OnCreate();
    _rectTransform = RectOf(this);
    m_ADButton->OnClick.Subscribe(this, &SmallShopChestUI::OnAdButtonClick);
}

Ref<RectTransform> SmallShopChestUI::GetRectTransform() const { return _rectTransform; }

void SmallShopChestUI::SetChestData(Ref<Pelanor::ShopChestData> chestData)
{
    // Must come before the base call, which replaces _chestData; afterwards the old chest could no
    // longer be reached to unsubscribe. OnDestroy's null passes through here too.
    if (_chestData)
        _chestData->OnAdWatchedValueChanged.Unsubscribe(this, &SmallShopChestUI::RefreshUI);
    Base::SetChestData(chestData);
    if (chestData)
        chestData->OnAdWatchedValueChanged.Subscribe(this, &SmallShopChestUI::RefreshUI);
}

void SmallShopChestUI::RefreshUI()
{
    Base::RefreshUI();
    if (!_chestData)
        return;
    // With a limit of 3, the button shows after 2 watched ads and gives way to the time text after
    // the third.
    const bool offered = _chestData->m_HasRv && _chestData->AdWatched() < _chestData->m_PerDayAdLimit;
    m_ADButton->SetObjectActive(offered);
    m_RemainingTimeTxt->SetObjectActive(!offered);
    if (m_RemainingTimeHolder)
        m_RemainingTimeHolder->SetActive(!offered);
    const bool hasPity = _chestData->m_ChestConfig && !_chestData->m_ChestConfig->m_PityData.empty();
    m_PityPanel->SetActive(hasPity);
    if (hasPity)
        m_PityText->SetText(GetLocalizedPityText(1));
}

void SmallShopChestUI::Update()
{
    // Ad chests refresh their values on each frame, even while the time text is hidden, and before
    // the remaining time is read below.
    if (!_chestData)
        return;
    if (_chestData->m_HasRv)
        _chestData->RefreshValues();
    if (!m_RemainingTimeTxt->GetSceneObject()->IsActiveSelf())
        return;
    const auto& labels = LocalizationManager::Instance->AchievementFields;
    // An overdue time is held at zero instead of turning negative. 26 hours, 5 minutes and 9
    // seconds show as 26, 05 and 09, each with its unit.
    _tempTimeSpan = TimeSpan::FromTicks(std::max<int64_t>(0, _chestData->RemainingTicks));
    // Total hours, which may pass 24.
    m_RemainingTimeTxt->SetText(fmt::format("{:02}{}.{:02}{}.{:02}{}", _tempTimeSpan.ticks / TimeSpan::TicksPerHour,
                                            labels.HoursShort.Get(), _tempTimeSpan.Minutes(), labels.MinutesShort.Get(),
                                            _tempTimeSpan.Seconds(), labels.SecondsShort.Get()));
}

void SmallShopChestUI::OnAdButtonClick()
{
    AudioManager::ButtonClick();
    // When the button is not in its ad state the chest opens for free, and the count of watched
    // ads stays as it is.
    if (!m_ADButton->IsAdButton())
        return OpenChest("Free", 1);
    // Counting and opening sit in the callback, so the tap itself gives nothing. The count goes up
    // before the chest opens.
    AdManager::Instance->ShowRewardedAd(_chestData->m_AdID, {this, [this] {
                                                                 _chestData->SetAdWatched(_chestData->AdWatched() + 1);
                                                                 OpenChest("Ad", 1);
                                                             }});
}

// The section

void ShopChestTab::Init()
{
    const std::vector<Ref<Pelanor::ShopChestData>>& chests = PurchaseManager::Instance->ShopData()->m_ShopChests;
    // Pairs by index: with 3 cards and 2 chests, the third card is hidden.
    for (int i = 0; i < Count(m_ShopChestUI); ++i) {
        m_ShopChestUI[i]->SetObjectActive(InRange(chests, i));
        if (InRange(chests, i))
            m_ShopChestUI[i]->Init(chests[i]);
    }
}

// The pointers are borrowed from the chests in the shop data, so the caller must not delete them.
std::vector<IRefreshable*> ShopChestTab::GetRefreshable()
{
    std::vector<IRefreshable*> entries;
    for (const Ref<Pelanor::ShopChestData>& chest : PurchaseManager::Instance->ShopData()->m_ShopChests)
        if (chest->m_HasRv)
            entries.push_back(chest.Get());
    return entries;
}

// The odds

void ProbabilityDetailsUI::OnCreate()
{
    Base::OnCreate();
    Instance = this;
    m_CloseButton->OnClick.Subscribe(this, [this] {
        AudioManager::ButtonClick();
        PlayHide();
    });
}

void ProbabilityDetailsUI::Show(std::string chestName, Ref<ChestConfig> chestConfig)
{
    PlayShow();
    m_ChestName->SetText(std::move(chestName));
    // Counts filled slots, not rows, so skipped rows leave no gaps: weights 70, 0 and 30 fill
    // slots 0 and 1. Rows beyond the last slot are dropped.
    size_t next = 0;
    if (chestConfig && chestConfig->m_RarityTable)
        for (const RarityData& row : chestConfig->m_RarityTable->Data())
            if (row.Weight > 0 && next < m_ProbabilityItemUIList.size()) {
                m_ProbabilityItemUIList[next]->SetObjectActive(true);
                m_ProbabilityItemUIList[next++]->Init(row);
            }
    // Hides slots left over from a chest with more rarities. Without a config or table this hides
    // them all, and the panel shows just the name.
    for (; next < m_ProbabilityItemUIList.size(); ++next)
        m_ProbabilityItemUIList[next]->SetObjectActive(false);
}

} // namespace Pelanor

/*
 * Fills and refreshes the currency side of the shop: pack cards, counters, resource variants, the
 * remove-ads card and the note for an empty page. The pieces work apart from each other, except
 * that the note watches whether the currency tabs are active. Most of them follow events: store
 * products arriving refresh prices, and a purchase can start a delayed rebuild of a tab. What is
 * shown is decided by switching scene objects on and off, so that flag is the state to keep right.
 */
#include "game/shops/sections/CurrencySection.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/currencies/Currency.h"
#include "game/data/labels/CurrencyLabelSimple.h"
#include "game/data/rewards/NoAdRewardData.h"
#include "game/shops/cards/PackCards.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/currency/CurrencyController.h"
#include "game/ui/layout/LayoutHelpers.h"

namespace Pelanor {

REGISTER(CurrencyTab, m_CurrencyPacksList, m_RebuildContentOnPurchase, m_ContentLayoutRebuilder);
REGISTER(ShopCurrencyGroup);
REGISTER(ResourceTabLayout, m_Entries, m_LayoutRect, m_VerticalLayoutGroup, m_LayoutElement, Refresh);
REGISTER(NoForceAdTab, m_Icon, m_CostText, m_Button);
REGISTER(EmptyCurrencyPageNote, m_Tabs, m_Note);

namespace {

// A pack with no reward data, or whose reward has no currency, counts as not endless and so keeps
// its card.
bool IsEndless(const CurrencyPack& pack)
{
    return pack.CurrencyRewardData && pack.CurrencyRewardData->Currency() &&
           pack.CurrencyRewardData->Currency()->HasInfinity();
}

} // namespace

// A currency's tab

void CurrencyTab::CollectCards() { _currencyPacks = GetComponentsInChildren<CurrencyPackUI>(); }

void CurrencyTab::OnCreate()
{
    CollectCards();
    // Prices may be ready before this tab exists, in which case they are drawn at once; otherwise
    // the event brings them later.
    if (PurchaseManager::IsIapInitialized)
        OnStoreProductRetrieved();
    else
        PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &CurrencyTab::OnStoreProductRetrieved);
    SubscribeToPurchases();
    Init();
}

void CurrencyTab::OnEnable()
{
    // Coming back into view deals the packs out again, since a currency may have become endless in
    // the meantime.
    if (_currencyPacks)
        Init();
}

void CurrencyTab::OnDestroy()
{
    if (PurchaseManager::Instance)
        PurchaseManager::Instance->OnStoreProductRetrieved.Unsubscribe(this, &CurrencyTab::OnStoreProductRetrieved);
    UnsubscribeFromPurchases();
}

void CurrencyTab::Init()
{
    if (!_currencyPacks)
        CollectCards();
    const std::vector<Ref<CurrencyPackUI>>& cards = *_currencyPacks;
    for (const Ref<CurrencyPackUI>& card : cards)
        card->SetObjectActive(false);
    if (!m_CurrencyPacksList)
        return SetObjectActive(false);
    // Counts the cards filled, not the packs read, so an endless pack leaves no gap. With three
    // cards and packs A, B and C, of which A is endless, B takes card 0, C takes card 1 and card 2
    // stays hidden.
    size_t next = 0;
    for (const CurrencyPackPtr& pack : m_CurrencyPacksList->m_Data) {
        if (IsEndless(*pack))
            continue;
        // Packs beyond the cards are not shown.
        if (next >= cards.size())
            break;
        cards[next]->SetObjectActive(true);
        cards[next++]->Setup(pack);
    }
    if (next == 0)
        SetObjectActive(false);
}

void CurrencyTab::OnStoreProductRetrieved()
{
    if (!_currencyPacks)
        CollectCards();
    for (const Ref<CurrencyPackUI>& card : *_currencyPacks)
        card->RefreshPriceVisual();
}

void CurrencyTab::SubscribeToPurchases()
{
    // Dropping the old handlers first makes a repeated call replace them instead of reporting each
    // purchase twice.
    UnsubscribeFromPurchases();
    if (!m_CurrencyPacksList)
        return;
    for (const CurrencyPackPtr& pack : m_CurrencyPacksList->m_Data)
        if (pack->IAPItem()) {
            // The handler is stored under its item because unsubscribing needs this same action
            // again; an equal lambda built later would not do.
            const Action handler{this, [this, pack] { OnPackPurchased(pack); }};
            _purchaseHandlers[pack->IAPItem()] = handler;
            pack->IAPItem()->OnPurchased.Subscribe(handler);
        }
}

void CurrencyTab::UnsubscribeFromPurchases()
{
    for (const auto& [item, handler] : _purchaseHandlers)
        if (item)
            item->OnPurchased.Unsubscribe(handler);
    _purchaseHandlers.clear();
}

void CurrencyTab::OnPackPurchased(CurrencyPackPtr pack)
{
    // The routine is started only while the tab is showing; a hidden tab is dealt out again by
    // OnEnable instead.
    if (m_RebuildContentOnPurchase && GetSceneObject()->IsActiveInHierarchy())
        StartRoutine(RebuildAfterPurchase(std::move(pack)));
}

Routine CurrencyTab::RebuildAfterPurchase(CurrencyPackPtr pack)
{
    co_await Frames(3);
    // Checked after the wait, so it sees the currency as it stands three frames after the
    // purchase. Buying a pack that leaves its currency finite changes no cards and ends here.
    if (!IsEndless(*pack))
        co_return;
    Init();
    co_await Frames(3);
    // The order runs from the inside out: Init settles which cards show, then this tab is laid
    // out, and only then is the content around it rebuilt from the new size.
    Layout::MarkForRebuild(RectOf(this));
    co_await Frames(3);
    if (m_ContentLayoutRebuilder)
        m_ContentLayoutRebuilder->RebuildLayout();
}

std::vector<IRefreshable*> CurrencyTab::GetRefreshable()
{
    // The pointers are borrowed from the pack list and must not be deleted or kept longer than the
    // packs.
    std::vector<IRefreshable*> entries;
    if (m_CurrencyPacksList)
        for (const CurrencyPackPtr& pack : m_CurrencyPacksList->m_Data)
            if (pack->IsRefreshNeeded())
                entries.push_back(pack.get());
    return entries;
}

// The shop's counters

void ShopCurrencyGroup::OnCreate() { _currencyLabels = GetComponentsInChildren<CurrencyLabelSimple>(); }

void ShopCurrencyGroup::OnEnable()
{
    // Registers each label as the second place where its currency's animation can end; OnDisable
    // takes it back, so the two must stay a pair.
    for (const Ref<CurrencyLabelSimple>& label : _currencyLabels)
        if (label->TargetCurrency && CurrencyController::Instance)
            CurrencyController::Instance->UseSecondaryCurrencyAnimationPosition(label->TargetCurrency, true,
                                                                                label->GetTransform());
}

void ShopCurrencyGroup::OnDisable()
{
    for (const Ref<CurrencyLabelSimple>& label : _currencyLabels)
        if (label->TargetCurrency && CurrencyController::Instance)
            CurrencyController::Instance->UseSecondaryCurrencyAnimationPosition(label->TargetCurrency, false);
}

// Variants

void ResourceTabLayout::Refresh()
{
    bool changed = false;
    for (const Entry& entry : m_Entries) {
        if (!entry.Variant)
            continue;
        const bool shown = entry.AlwaysShow || (entry.Currency && entry.Currency->TotalCumulativeAmount > 0);
        // Only a real difference is written and noted, so a refresh that changes nothing skips the
        // layout work.
        if (shown != entry.Variant->IsActiveSelf()) {
            entry.Variant->SetActive(shown);
            changed = true;
        }
    }
    if (changed)
        RebakeLayout();
}

void ResourceTabLayout::RebakeLayout()
{
    if (!m_LayoutRect)
        return;
    // The group has to be on for the rebuild and the measurement. The height it gives is then
    // stored in the layout element, which still reports it once the group is off again.
    if (m_VerticalLayoutGroup)
        m_VerticalLayoutGroup->SetEnabled(true);
    Layout::RebuildNow(m_LayoutRect);
    if (m_LayoutElement)
        m_LayoutElement->SetPreferred(Axis::Vertical, Layout::Measure(*m_LayoutRect, Axis::Vertical).preferred);
    if (m_VerticalLayoutGroup)
        m_VerticalLayoutGroup->SetEnabled(false);
}

// Remove-ads

void NoForceAdTab::OnCreate() { m_Button->OnClick.Subscribe(this, &NoForceAdTab::OnClick); }

// Until the first start, straight from the catalogue: the unlocker may ask before it.
Ref<NoAdPackData> NoForceAdTab::Data() const
{
    return _data ? _data : PurchaseManager::Instance->ShopData()->m_NoAdPackData;
}

void NoForceAdTab::Start()
{
    _data = PurchaseManager::Instance->ShopData()->m_NoAdPackData;
    if (Data()->NoAdRewardData)
        m_Icon->SetSprite(Data()->NoAdRewardData->GetRewardIcon());
    RefreshCostText();
    Init();
    // With nothing left to buy there is no sale to wait for and no price to keep fresh, so neither
    // event is followed.
    if (PurchaseManager::Instance->IsNoAdsAvailableToPurchase()) {
        Data()->OnAdsRemovedPurchased.Subscribe(this, [this] { SetObjectActive(false); });
        PurchaseManager::Instance->OnStoreProductRetrieved.Subscribe(this, &NoForceAdTab::RefreshCostText);
    }
}

void NoForceAdTab::OnDestroy()
{
    // The pack and the purchase manager outlive the shop.
    if (!PurchaseManager::Instance)
        return;
    // The handler was a lambda with no name to pass back, so everything this object subscribed
    // there is removed.
    Data()->OnAdsRemovedPurchased.UnsubscribeAll(this);
    PurchaseManager::Instance->OnStoreProductRetrieved.Unsubscribe(this, &NoForceAdTab::RefreshCostText);
}

bool NoForceAdTab::IsAvailable() const
{
    // A pack that depends on its popup stays out of the shop until the popup has been shown, even
    // if it could already be bought.
    if (Data()->HasPopUpDependencyForShop && !Data()->IsPopupShowed())
        return false;
    return PurchaseManager::Instance->IsNoAdsAvailableToPurchase();
}

void NoForceAdTab::Init() { SetObjectActive(IsAvailable()); }

void NoForceAdTab::RefreshCostText() { m_CostText->SetText(PurchaseManager::Instance->GetPrice(Data()->IAPItem)); }

void NoForceAdTab::OnClick() { PurchaseManager::Instance->InitiatePurchase(Data()->IAPItem); }

void EmptyCurrencyPageNote::Refresh()
{
    // Reads each tab's own flag, not whether its parents are showing. A page with no tabs listed
    // counts as empty too.
    const bool empty =
        std::ranges::none_of(m_Tabs, [](const Ref<CurrencyTab>& tab) { return tab->GetSceneObject()->IsActiveSelf(); });
    // Refresh runs on every update, so the note is touched only when its state has to change.
    if (m_Note->GetSceneObject()->IsActiveSelf() != empty)
        m_Note->SetObjectActive(empty);
}

} // namespace Pelanor

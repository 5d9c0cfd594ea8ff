/*
 * Counts what can be claimed or has just been unlocked in the shop. The claim counters subscribe
 * to change events on deals, packs, cards or tabs, then recount from the live data instead of
 * adjusting the old number. Card badges follow whatever their card now shows, while the deals and
 * pearls sources hold a list and must leave its old items before they replace it. That list may
 * not be open yet, so those two wait for a level-up or for the tab to unlock. Classes that derive
 * directly from Component raise the update event for a group badge and draw nothing themselves.
 */
#include "engine/content/Register.h"
#include "framework/ui/UIPanel.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/shops/cards/PackCards.h"
#include "game/shops/catalogue/CurrencyPack.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/deals/DealPacks.h"
#include "game/shops/deals/DealSection.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/screen/IShopSection.h"
#include "game/shops/screen/Tab.h"
#include "game/shops/sections/CurrencySection.h"
#include "game/shops/sections/SectionUnlockers.h"
#include "game/ui/badges/BadgeSource.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/badges/NotificationBadgeUI.h"
#include "game/ui/badges/NotificationTab.h"

// Only content names these, so they need no header.

namespace Pelanor::Notification {

namespace {

// Null when there is no purchase manager, so callers test it before reaching for a list.
Ref<ShopData> CurrentShopData()
{
    const Ref<PurchaseManager> purchases = PurchaseManager::Instance;
    return purchases ? purchases->ShopData() : nullptr;
}

} // namespace

/// The deals of the day that can be claimed now. It only feeds the shop's group.
class NotificationAllDealPacks : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationAllDealPacks, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        const Ref<ShopData> shop = CurrentShopData();
        const Ref<DealPacksList> deals = shop ? Ref<DealPacksList>(shop->m_DealPacksData) : nullptr;
        // With the list open already there is no need to wait for a level-up, so TakeList
        // subscribes and counts at once.
        if (deals && deals->IsAvailable())
            return TakeList();
        PlayerLevelManager::Instance->OnPlayerLevelledUp.Subscribe(this, &NotificationAllDealPacks::OnLevelUp);
        Refresh();
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        if (PlayerLevelManager::Instance)
            PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
        if (_list)
            _list->OnSelectedDealsChanged.UnsubscribeAll(this);
        // Has to come before _list is cleared, because the deals are found through it.
        UnsubscribeDeals();
        _list = nullptr;
    }

private:
    // There is no OnCreate here: counting begins when something else calls Initialize, as a group
    // badge does for its children.
    void OnDestroy() override { Deinitialize(); }

    void OnLevelUp(int)
    {
        const Ref<ShopData> shop = CurrentShopData();
        if (!shop || !shop->m_DealPacksData || !shop->m_DealPacksData->IsAvailable())
            return;
        // The wait is over once the list is available; staying subscribed would take the list
        // again at each level.
        PlayerLevelManager::Instance->OnPlayerLevelledUp.UnsubscribeAll(this);
        TakeList();
    }

    void TakeList()
    {
        // Also runs when the selected deals change, so a deal that stays in the list would be
        // subscribed twice without this.
        UnsubscribeDeals();
        if (_list)
            _list->OnSelectedDealsChanged.UnsubscribeAll(this);
        const Ref<ShopData> shop = CurrentShopData();
        _list = shop ? OptionalRef<DealPacksList>(shop->m_DealPacksData) : nullptr;
        if (_list) {
            _list->OnSelectedDealsChanged.Subscribe(this, &NotificationAllDealPacks::TakeList);
            for (const auto* deals : {&_list->m_MandatoryDeals, &_list->m_OtherDeals})
                for (const DealPackPtr& deal : *deals)
                    if (deal)
                        deal->OnCanClaimStateChange.Subscribe(this, &NotificationAllDealPacks::Refresh);
        }
        Refresh();
    }

    void UnsubscribeDeals()
    {
        if (!_list)
            return;
        for (const auto* deals : {&_list->m_MandatoryDeals, &_list->m_OtherDeals})
            for (const DealPackPtr& deal : *deals)
                if (deal)
                    deal->OnCanClaimStateChange.UnsubscribeAll(this);
    }

    // A claimable deal that is not active is left out: of three claimable deals with two active,
    // the count is 2.
    void Refresh()
    {
        _numberOfNotification = 0;
        if (_list)
            for (const auto* deals : {&_list->m_MandatoryDeals, &_list->m_OtherDeals})
                for (const DealPackPtr& deal : *deals)
                    if (deal && deal->IsActiveDeal && deal->CanClaim)
                        _numberOfNotification++;
        OnNotificationUpdate.Raise();
    }

    // Null until the deals are available, which makes Refresh count 0.
    OptionalRef<DealPacksList> _list;
};

/// 1 while its card's deal can be claimed; it follows the card to whichever deal it shows.
class NotificationDealPack : public BadgeSource {
    ENGINE_TYPE(NotificationDealPack, BadgeSource)

protected:
    void Bind() override
    {
        m_DealPackUI->OnDealPackSetup.Subscribe(this, &NotificationDealPack::OnSetup);
        // The card may already show a deal, whose set-up event came before this subscribed.
        if (m_DealPackUI->DealPack())
            OnSetup();
    }

    void Unbind() override
    {
        if (m_DealPackUI)
            m_DealPackUI->OnDealPackSetup.UnsubscribeAll(this);
        // Outside the card test, as it works on the deal held here and does not need the card.
        Follow(_dealPack, {}, &DealPackData::OnCanClaimStateChange, this, &NotificationDealPack::Refresh);
    }

private:
    void OnSetup()
    {
        Follow(_dealPack, m_DealPackUI->DealPack(), &DealPackData::OnCanClaimStateChange, this,
               &NotificationDealPack::Refresh);
        Refresh();
    }

    void Refresh()
    {
        // With no deal the badge is left as it was.
        if (_dealPack)
            Show(m_NotificationBadgeUI, _dealPack->CanClaim ? 1 : 0, false);
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<DealPackUI> m_DealPackUI;

    DealPackPtr _dealPack;
};

/// 1 while its card's free pack can be claimed; it follows the card to whichever pack it shows.
class NotificationFreeCurrencyPack : public BadgeSource {
    ENGINE_TYPE(NotificationFreeCurrencyPack, BadgeSource)

protected:
    void Bind() override
    {
        m_CurrencyPackUI->OnCurrencyPackSetup.Subscribe(this, &NotificationFreeCurrencyPack::OnSetup);
        if (m_CurrencyPackUI->CurrencyPack)
            OnSetup();
    }

    void Unbind() override
    {
        if (m_CurrencyPackUI)
            m_CurrencyPackUI->OnCurrencyPackSetup.UnsubscribeAll(this);
        Follow(_packData, {}, &CurrencyPack::OnCanClaimStateChange, this, &NotificationFreeCurrencyPack::Refresh);
    }

private:
    void OnSetup()
    {
        Follow(_packData, m_CurrencyPackUI->CurrencyPack, &CurrencyPack::OnCanClaimStateChange, this,
               &NotificationFreeCurrencyPack::Refresh);
        Refresh();
    }

    void Refresh()
    {
        if (_packData)
            Show(m_NotificationBadgeUI, _packData->CanClaim ? 1 : 0, true);
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<CurrencyPackUI> m_CurrencyPackUI;

    CurrencyPackPtr _packData;
};

/// The free packs of lists that no tab unlocker hands to the pearls badge (the meat packs are there from the start).
/// It reads the packs themselves, which the shop refreshes while hidden, so it counts before the tab is first opened.
class NotificationFreePacks : public BadgeSource {
    ENGINE_TYPE(NotificationFreePacks, BadgeSource)

protected:
    void Bind() override
    {
        // Only free packs are followed, in step with Refresh, which counts no others.
        for (const OptionalRef<CurrencyPacksList>& list : m_PacksLists)
            if (list)
                for (const CurrencyPackPtr& pack : list->m_Data)
                    if (pack && pack->IsFreePack)
                        pack->OnCanClaimStateChange.Subscribe(this, &NotificationFreePacks::Refresh);
        Refresh();
    }

    void Unbind() override
    {
        // Unlike Bind it does not test IsFreePack, so a pack whose flag has changed since is left
        // as well.
        for (const OptionalRef<CurrencyPacksList>& list : m_PacksLists)
            if (list)
                for (const CurrencyPackPtr& pack : list->m_Data)
                    if (pack)
                        pack->OnCanClaimStateChange.UnsubscribeAll(this);
    }

private:
    void Refresh()
    {
        // A free pack that is still waiting adds nothing: three free packs with one claimable show
        // 1.
        int count = 0;
        for (const OptionalRef<CurrencyPacksList>& list : m_PacksLists)
            if (list)
                for (const CurrencyPackPtr& pack : list->m_Data)
                    if (pack && pack->IsFreePack && pack->CanClaim)
                        count++;
        Show(m_NotificationBadgeUI, count, true);
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    std::vector<OptionalRef<CurrencyPacksList>> m_PacksLists;
};

/// The free packs of the pearls tab and of every currency tab opened so far. It waits for its tab to unlock.
class NotificationPearlsTab : public NotificationTab {
    ENGINE_TYPE(NotificationPearlsTab, NotificationTab)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        // Runs before the test below because it may unlock the tab itself; OnUnlock is joined only
        // if the tab is still locked.
        NotificationTab::Initialize();
        if (m_Tab->IsUnlocked)
            BuildPackList();
        else
            m_Tab->OnUnlock.Subscribe(this, &NotificationPearlsTab::OnTabUnlockedOnce);
        // For a locked tab the list is still empty on a first start, so this shows 0; for an open
        // one BuildPackList has already counted.
        Refresh();
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        NotificationTab::Deinitialize();
        if (m_Tab)
            m_Tab->OnUnlock.Unsubscribe(this, &NotificationPearlsTab::OnTabUnlockedOnce);
        if (m_CurrencyTabsUnlocker)
            m_CurrencyTabsUnlocker->OnTabUnlocked.UnsubscribeAll(this);
        // Leaves the packs but keeps the list; BuildPackList clears it before filling it again.
        UnsubscribePacks();
    }

    void Refresh() override
    {
        _numberOfNotification = 0;
        // No null test is needed, as only non-null packs are ever added.
        for (const CurrencyPackPtr& pack : _pearlsPack)
            if (pack->CanClaim)
                _numberOfNotification++;
        if (m_NotificationBadgeUI)
            m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
        OnNotificationUpdate.Raise();
    }

private:
    void OnDestroy() override { Deinitialize(); }

    void OnTabUnlockedOnce()
    {
        // One unlock is enough; the list is built once and grows with currency tabs afterwards.
        m_Tab->OnUnlock.Unsubscribe(this, &NotificationPearlsTab::OnTabUnlockedOnce);
        BuildPackList();
    }

    void BuildPackList()
    {
        // Must precede the clear, since the subscriptions are found by walking the old list.
        UnsubscribePacks();
        _pearlsPack.clear();
        // These packs go in without the IsFreePack test that AppendFreePacks makes; CanClaim alone
        // decides whether they count.
        if (const Ref<ShopData> shop = CurrentShopData(); shop && shop->m_PearlCyanPacksData)
            for (const CurrencyPackPtr& pack : shop->m_PearlCyanPacksData->m_Data)
                if (pack)
                    _pearlsPack.push_back(pack);
        // Tabs that can open now do so before the list is read and before OnTabUnlocked is joined,
        // so their packs are added once, from Unlocked().
        m_CurrencyTabsUnlocker->TryUnlockTabs();
        for (const Ref<CurrencyTab>& tab : m_CurrencyTabsUnlocker->Unlocked())
            AppendFreePacks(tab);
        m_CurrencyTabsUnlocker->OnTabUnlocked.UnsubscribeAll(this);
        m_CurrencyTabsUnlocker->OnTabUnlocked.Subscribe(this, &NotificationPearlsTab::OnCurrencyTabUnlocked);
        SubscribePacks();
        Refresh();
    }

    void OnCurrencyTabUnlocked(Ref<CurrencyTab> tab)
    {
        AppendFreePacks(tab);
        // Subscribes the whole grown list again, which also leaves the old handlers first.
        SubscribePacks();
        Refresh();
    }

    // Only adds to the list; the caller has to run SubscribePacks and Refresh afterwards.
    void AppendFreePacks(Ref<CurrencyTab> tab)
    {
        if (!tab || !tab->CurrencyPacksList())
            return;
        for (const CurrencyPackPtr& pack : tab->CurrencyPacksList()->m_Data)
            if (pack && pack->IsFreePack)
                _pearlsPack.push_back(pack);
    }

    /// Every pack once, however often it is listed.
    void SubscribePacks()
    {
        UnsubscribePacks();
        // With A, B, A in the list, A gets one handler, so a change to it leads to one refresh and
        // not two. The raw pointers serve only for comparison.
        std::vector<CurrencyPack*> done;
        for (const CurrencyPackPtr& pack : _pearlsPack)
            if (std::ranges::find(done, pack.get()) == done.end()) {
                done.push_back(pack.get());
                pack->OnCanClaimStateChange.Subscribe(this, &NotificationPearlsTab::Refresh);
            }
    }

    void UnsubscribePacks()
    {
        for (const CurrencyPackPtr& pack : _pearlsPack)
            pack->OnCanClaimStateChange.UnsubscribeAll(this);
    }

    Ref<CurrencyTabsUnlocker> m_CurrencyTabsUnlocker;

    // Holds no null pack, but may hold the same one twice if lists overlap.
    std::vector<CurrencyPackPtr> _pearlsPack;
};

/// 1 from the moment a shop section unlocks until the shop screen has been closed.
class NotificationSectionUnlocked : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationSectionUnlocked, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        _panelUnlocker = GetComponent<IPanelUnlocker>();
        // Without an unlocker on this object nothing sets the count to 1.
        if (_panelUnlocker)
            _panelUnlocker->OnUnlock.Subscribe(this, [this] { SetCount(1); });
        m_ShopUI->OnHideCompletedEvent.Subscribe(this, [this] { SetCount(0); });
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        if (_panelUnlocker)
            _panelUnlocker->OnUnlock.UnsubscribeAll(this);
        if (m_ShopUI)
            m_ShopUI->OnHideCompletedEvent.UnsubscribeAll(this);
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    // Stores first and raises second, since listeners read the count during the event.
    void SetCount(int count)
    {
        _numberOfNotification = count;
        OnNotificationUpdate.Raise();
    }

    Ref<UIPanel> m_ShopUI;

    OptionalRef<IPanelUnlocker> _panelUnlocker;
};

REGISTER(NotificationAllDealPacks);
REGISTER(NotificationDealPack, m_NotificationBadgeUI, m_DealPackUI);
REGISTER(NotificationFreeCurrencyPack, m_NotificationBadgeUI, m_CurrencyPackUI);
REGISTER(NotificationFreePacks, m_NotificationBadgeUI, m_PacksLists);
// Only its own field is listed; the badge and the tab are registered with NotificationTab.
REGISTER(NotificationPearlsTab, m_CurrencyTabsUnlocker);
REGISTER(NotificationSectionUnlocked, m_ShopUI);

} // namespace Pelanor::Notification

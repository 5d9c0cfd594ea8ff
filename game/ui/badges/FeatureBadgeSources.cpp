/*
 * Counts what waits for the player in dungeons, research, shop chests and blessings, and shows
 * each count on a badge. Every source subscribes to the events that can change its count, then
 * recounts from scratch in Refresh whenever one fires, so no running total can drift. Initialize
 * and Deinitialize are guarded by the shared flag, because a group may call them as well as the
 * component itself. The source for a single chest card gets that guard from BadgeSource and,
 * unlike the others, does not announce its recounts.
 */
#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "game/boot/levels/LevelManager.h"
#include "game/chests/shop/ShopChestData.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/progression/blessings/BlessingItem.h"
#include "game/progression/research/ResearchController.h"
#include "game/progression/research/ResearchNodeData.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/shops/catalogue/ShopData.h"
#include "game/shops/chests/ShopChestSection.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/ui/badges/BadgeSource.h"
#include "game/ui/badges/INotificationBadge.h"
#include "game/ui/badges/NotificationBadgeUI.h"

#include <span>

namespace Pelanor::Notification {

/// Counts the dungeons where the player can still enter or sweep a tier today.
class NotificationDungeonHubButton : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationDungeonHubButton, Component)

public:
    // Subscribes to everything that can open or close a dungeon action: hub unlock, clears,
    // discoveries, finished runs, chapter loads and ticket balances. It ends with a first count,
    // since none of these events need fire soon.
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        const Ref<DungeonManager> dungeons = DungeonManager::Instance;
        dungeons->HubUnlocked.Subscribe(this, &NotificationDungeonHubButton::Refresh);
        dungeons->TierClearsChanged.Subscribe(this, &NotificationDungeonHubButton::Refresh);
        dungeons->DungeonDiscovered.Subscribe(this, [this](Ref<DungeonLevel>) { Refresh(); });
        dungeons->DungeonFinished.Subscribe(this, [this](DungeonRunPtr) { Refresh(); });
        LevelManager::Instance->OnChapterLoaded.Subscribe(this, &NotificationDungeonHubButton::Refresh);
        // Dungeons may share a ticket currency. Collecting them without duplicates gives one
        // subscription, and so one recount, per balance change. The list is kept so that
        // Deinitialize releases exactly these currencies.
        for (const Ref<DungeonLevel>& dungeon : dungeons->Dungeons())
            if (dungeon && dungeon->TicketCurrency())
                AddUnique(_ticketCurrencies, dungeon->TicketCurrency());
        for (const Ref<Currency>& currency : _ticketCurrencies)
            currency->Update.Subscribe(this, &NotificationDungeonHubButton::Refresh);
        Refresh();
    }

    void Deinitialize() override
    {
        // Clearing the flag first makes a second call do nothing and lets a later Initialize
        // subscribe again.
        if (!std::exchange(_isInitialized, false))
            return;
        if (const Ref<DungeonManager> dungeons = DungeonManager::Instance) {
            dungeons->HubUnlocked.UnsubscribeAll(this);
            dungeons->TierClearsChanged.UnsubscribeAll(this);
            dungeons->DungeonDiscovered.UnsubscribeAll(this);
            dungeons->DungeonFinished.UnsubscribeAll(this);
        }
        if (LevelManager::Instance)
            LevelManager::Instance->OnChapterLoaded.UnsubscribeAll(this);
        // A pending timer would otherwise call Refresh after the subscriptions are gone.
        _clearWindowRefresh.Stop();
        for (const Ref<Currency>& currency : _ticketCurrencies)
            if (currency)
                currency->Update.UnsubscribeAll(this);
        _ticketCurrencies.clear();
    }

private:
    void Start() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }
    void OnApplicationPaused(bool paused) override
    {
        // The clear window may have turned over while the application was paused, so returning
        // recounts and sets the timer again.
        if (!paused && _isInitialized)
            Refresh();
    }

    // Recounts all dungeons, updates the badge, tells the listeners and schedules the next
    // recount. A dungeon adds at most 1, however many of its tiers are open.
    void Refresh()
    {
        const Ref<DungeonManager> dungeons = DungeonManager::Instance;
        _numberOfNotification = 0;
        for (const Ref<DungeonLevel>& dungeon : dungeons->Dungeons())
            if (dungeon && HasAvailableAction(*dungeons, dungeon))
                _numberOfNotification++;
        m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
        OnNotificationUpdate.Raise();

        // A badge that went out because every tier was cleared lights again once the window turns over.
        _clearWindowRefresh.Stop();
        // The cast comes before the division, so fractions of a second survive.
        const float wait = float(dungeons->GetTimeUntilClearWindowReset()) / TimeSpan::TicksPerSecond;
        // The extra second puts the recount past the reset: 90 seconds left gives a wait of 91,
        // and a negative remainder still waits 1. Stopping the old timer first leaves a single one
        // pending however often Refresh runs. Unscaled time keeps a slowed or stopped game clock
        // from delaying it.
        _clearWindowRefresh = CallAfter(std::max(wait, 0.0f) + 1, [this] { Refresh(); }, TimeMode::Unscaled);
    }

    // Sweeping needs the ticket and entering needs the entry cost; both are looked up once because
    // they depend on the dungeon, not the tier. The first usable tier settles it: if tier 0 is at
    // its clear limit and tier 1 can be swept with a ticket in hand, tier 2 is not looked at.
    static bool HasAvailableAction(const DungeonManager& dungeons, Ref<DungeonLevel> dungeon)
    {
        const bool ticket = dungeons.CanAffordTicket(dungeon);
        const bool entry = dungeons.CanAffordEntry(dungeon);
        for (int tier = 0; tier < dungeon->TierCount(); tier++) {
            if (dungeons.IsTierAtClearLimit(dungeon, tier))
                continue;
            if ((ticket && dungeons.CanSweep(dungeon, tier)) ||
                (entry && dungeons.CanEnterFromHub(dungeon, tier, DungeonHubOpenSource::Hud)))
                return true;
        }
        return false;
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;

    std::vector<Ref<Currency>> _ticketCurrencies;
    RoutineHandle _clearWindowRefresh;
};

/// Counts the research nodes whose next tier the player can start now.
class NotificationResearchButton : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationResearchButton, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        // The controller may be missing; the count is then 0, but ticket changes are still
        // followed.
        if (ResearchController::Instance)
            ResearchController::Instance->StateChanged.Subscribe(this, &NotificationResearchButton::Refresh);
        if (const Ref<Currency> tickets = ResearchTreeManager::Instance->ResearchTicketCurrency())
            tickets->Update.Subscribe(this, &NotificationResearchButton::Refresh);
        Refresh();
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        if (ResearchController::Instance)
            ResearchController::Instance->StateChanged.UnsubscribeAll(this);
        // The currency was not stored, so it is asked for again, which needs the manager to be
        // still there.
        if (ResearchTreeManager::Instance)
            if (const Ref<Currency> tickets = ResearchTreeManager::Instance->ResearchTicketCurrency())
                tickets->Update.UnsubscribeAll(this);
    }

private:
    void Start() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    void Refresh()
    {
        _numberOfNotification = CountStartable();
        m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
        OnNotificationUpdate.Raise();
    }

    /// Without a controller nothing can be started.
    static int CountStartable()
    {
        const Ref<ResearchController> controller = ResearchController::Instance;
        // A research already under way blocks every other node, so nothing counts until it ends.
        if (!controller || controller->HasActiveResearch())
            return 0;
        const Ref<Currency> tickets = ResearchTreeManager::Instance->ResearchTicketCurrency();
        const bool bypass = CurrencyManager::Instance->BypassCurrencyCheck();
        int count = 0;
        for (const ResearchNodeEntry& entry : ResearchTreeManager::Instance->Nodes()) {
            if (!entry.m_Node || controller->GetNodeState(entry.m_Node) != ResearchNodeState::Available)
                continue;
            // The tier after the last completed one; null means there is none left, and the node
            // is skipped.
            const ResearchTierData* tier = entry.m_Node->TryGetTier(controller->GetCompletedTier(entry.m_Node) + 1);
            // A cost below 1 is free, even without a ticket currency. Each node is compared with
            // the whole balance, so costs are not added up: with 5 tickets, nodes costing 5, 5, 6
            // and 0 give a count of 3, although the tickets pay for only one of the first two.
            if (tier &&
                (tier->CostAmount() < 1 || bypass || (tickets && tickets->CurrencyInAccount() >= tier->CostAmount())))
                count++;
        }
        return count;
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
};

namespace {

// With a limit of 3 and 1 watched, 2 are left; with 4 watched the result is -1.
int AdsLeft(const ShopChestData& chest) { return chest.m_PerDayAdLimit - chest.AdWatched(); }

} // namespace

/// The ads left today over all shop chests. A chest watched past its limit lowers the sum.
class NotificationAllChests : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationAllChests, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        for (const Ref<ShopChestData>& chest : Chests())
            if (chest)
                chest->OnAdWatchedValueChanged.Subscribe(this, &NotificationAllChests::Refresh);
        Refresh();
    }

    void Deinitialize() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        // With the shop data already gone Chests is empty, and the loop does nothing.
        for (const Ref<ShopChestData>& chest : Chests())
            if (chest)
                chest->OnAdWatchedValueChanged.UnsubscribeAll(this);
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    // A view of the shop's own list, not a copy, so it must not be kept beyond the shop data. It
    // is empty while there is no manager or no shop data, which makes the count 0.
    static std::span<const Ref<ShopChestData>> Chests()
    {
        const Ref<PurchaseManager> purchases = PurchaseManager::Instance;
        if (!purchases || !purchases->ShopData())
            return {};
        return purchases->ShopData()->m_ShopChests;
    }

    void Refresh()
    {
        _numberOfNotification = 0;
        for (const Ref<ShopChestData>& chest : Chests())
            if (chest)
                _numberOfNotification += AdsLeft(*chest);
        // The sum is complete before the event is raised, so a listener that reads
        // NumberOfNotification gets the new figure.
        OnNotificationUpdate.Raise();
        m_NotificationBadge->ShowIfNeeded(_numberOfNotification);
    }

    Ref<NotificationBadgeUI> m_NotificationBadge;
};

/// The ads left today on one chest card; it follows the card to whichever chest it shows.
class NotificationChestRv : public BadgeSource {
    ENGINE_TYPE(NotificationChestRv, BadgeSource)

protected:
    void Bind() override
    {
        m_ShopChestUI->OnInit.Subscribe(this, &NotificationChestRv::TakeCardChest);
        // The card may have been given its chest before this source was bound, and that OnInit
        // would have been missed.
        if (m_ShopChestUI->ShopChestData())
            TakeCardChest();
    }

    void Unbind() override
    {
        if (m_ShopChestUI)
            m_ShopChestUI->OnInit.UnsubscribeAll(this);
        // Following an empty reference just lets go of the current chest.
        Follow(_chestData, {}, &ShopChestData::OnAdWatchedValueChanged, this, &NotificationChestRv::Refresh);
    }

private:
    // Runs each time the card is set up. The old chest is released first, so a card set up again
    // with the same chest does not end with two subscriptions.
    void TakeCardChest()
    {
        Follow(_chestData, {}, &ShopChestData::OnAdWatchedValueChanged, this, &NotificationChestRv::Refresh);
        _chestData = m_ShopChestUI->ShopChestData();
        Refresh();
        if (_chestData)
            _chestData->OnAdWatchedValueChanged.Subscribe(this, &NotificationChestRv::Refresh);
    }

    void Refresh()
    {
        // Without a chest the badge keeps its last state. Passing false updates the badge without
        // raising OnNotificationUpdate.
        if (_chestData)
            Show(m_NotificationBadgeUI, AdsLeft(*_chestData), false);
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<ShopChestUI> m_ShopChestUI;

    OptionalRef<ShopChestData> _chestData;
};

/// Lights while a blessing can be started.
class NotificationBlessingItem : public Component, public INotificationBadge {
    ENGINE_TYPE(NotificationBlessingItem, Component)

public:
    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        m_BlessingItem->OnBlessingStateUpdated.Subscribe(this, &NotificationBlessingItem::Refresh);
        // The screen sets its blessings up before their cards are made, so their first report comes too early to be
        // heard: waiting for it would leave every free blessing without its badge.
        Refresh();
    }

    void Deinitialize() override
    {
        // The flag is cleared even when the blessing item is already gone; only the unsubscribing
        // is skipped.
        if (std::exchange(_isInitialized, false) && m_BlessingItem)
            m_BlessingItem->OnBlessingStateUpdated.UnsubscribeAll(this);
    }

private:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override { Deinitialize(); }

    void Refresh()
    {
        // One card stands for one blessing, so the count is 1 or 0.
        _numberOfNotification = m_BlessingItem->IsConsumable ? 1 : 0;
        m_NotificationBadgeUI->ShowIfNeeded(_numberOfNotification);
        OnNotificationUpdate.Raise();
    }

    Ref<NotificationBadgeUI> m_NotificationBadgeUI;
    Ref<BlessingItem> m_BlessingItem;
};

// The members with a leading underscore are left out of these lists: Initialize, Bind and the
// recounts fill them at run time.
REGISTER(NotificationAllChests, m_NotificationBadge);
REGISTER(NotificationChestRv, m_NotificationBadgeUI, m_ShopChestUI);
REGISTER(NotificationBlessingItem, m_NotificationBadgeUI, m_BlessingItem);
REGISTER(NotificationDungeonHubButton, m_NotificationBadgeUI);
REGISTER(NotificationResearchButton, m_NotificationBadgeUI);

} // namespace Pelanor::Notification

/*
 * Decides when the shop's sections, currency tabs and navigation buttons appear. An unlocker asks
 * its tab whether it has anything to show: if so, it initialises the tab silently at creation,
 * otherwise it waits for a level-up or a popup, tries again and raises `OnUnlock`. The offers
 * block listens to three of these unlockers and to purchases, switches itself on or off, and
 * passes the change on to its navigation button. Currency tabs work apart from this and follow the
 * currencies' own updates.
 */
#include "game/shops/sections/SectionUnlockers.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/shops/purchases/PurchaseManager.h"
#include "game/shops/sections/CurrencySection.h"
#include "game/shops/sections/PackSections.h"
#include "game/ui/layout/LayoutHelpers.h"

namespace Pelanor {

REGISTER(BundleTabUnlocker, m_BundleTab);
REGISTER(PowerTabUnlocker, m_PowerUpTab);
REGISTER(SpecialPackageTabUnlocker, m_SpecialPackageTab);
REGISTER(AreaPackTabUnlocker, m_AreaPacksTab);
REGISTER(NoForceAdTabUnlocker, m_NoForceAdTab);
REGISTER(OfferSectionActivator, m_OfferSection, m_OffersNavButtonUnlocker, m_SpecialPackageTabUnlocker,
         m_AreaPackTabUnlocker, m_NoForceAdTabUnlocker);
REGISTER(OffersNavButtonUnlocker);
REGISTER(SectionNavButtonUnlocker, m_PanelUnlocker);
REGISTER(CurrencyTabsUnlocker, m_UnlockablesForCurrency, m_LayoutGroupRebuilder);

namespace {

// Dereferenced untested on each call, so the purchase manager must exist when the unlockers are
// created and still when they are destroyed.
const ShopData& Shop() { return *PurchaseManager::Instance->ShopData(); }

Event<int>& LevelUps() { return PlayerLevelManager::Instance->OnPlayerLevelledUp; }

} // namespace

namespace Shops::SectionUnlockers {

REGISTER(PanelUnlocker);

void PanelUnlocker::OnCreate()
{
    // A section that is open already takes no level-up subscription, so it never raises `OnUnlock`
    // from a level-up.
    if (IsUnlocked())
        TryUnlock();
    else
        LevelUps().Subscribe(this, &PanelUnlocker::OnLevelUp);
}

// Also runs for sections that never subscribed or have already unsubscribed, so it relies on
// `Unsubscribe` accepting an absent listener.
void PanelUnlocker::OnDestroy() { LevelUps().Unsubscribe(this, &PanelUnlocker::OnLevelUp); }

void PanelUnlocker::Unlock()
{
    if (!IsUnlocked())
        return;
    // One success is enough here. Without this, each later level-up would initialise the tab and
    // raise `OnUnlock` again.
    LevelUps().Unsubscribe(this, &PanelUnlocker::OnLevelUp);
    TryUnlock();
    OnUnlock.Raise();
}

void PanelUnlocker::UnlockInternal()
{
    TryUnlock();
    OnUnlock.Raise();
}

} // namespace Shops::SectionUnlockers

bool BundleTabUnlocker::IsUnlocked() const { return m_BundleTab->IsUnlocked(); }
// Despite its name, `TryUnlock` tests nothing in these classes; the callers check `IsUnlocked` or
// a count beforehand.
void BundleTabUnlocker::TryUnlock() { m_BundleTab->Init(); }
bool PowerTabUnlocker::IsUnlocked() const { return m_PowerUpTab->IsUnlocked(); }
void PowerTabUnlocker::TryUnlock() { m_PowerUpTab->Init(); }
bool SpecialPackageTabUnlocker::IsUnlocked() const { return SpecialPackageTab::IsAvailable(); }
void SpecialPackageTabUnlocker::TryUnlock() { m_SpecialPackageTab->Init(); }

bool AreaPackTabUnlocker::IsUnlocked() const { return m_AreaPacksTab->IsUnlocked(); }
void AreaPackTabUnlocker::TryUnlock() { m_AreaPacksTab->Init(); }

// Subscribes even when the tab is already open, because later levels or popups can add packs to
// it.
void AreaPackTabUnlocker::OnCreate()
{
    if (IsUnlocked()) {
        // Packs present at creation are counted as known, so the next event does not announce them
        // as new.
        _unlockedCount = m_AreaPacksTab->NoOfPackUnlocked();
        TryUnlock();
    }
    LevelUps().Subscribe(this, &AreaPackTabUnlocker::OnLevelUp);
    for (const Ref<AreaPack>& pack : Shop().GetAllAreaPacks())
        pack->OnPopupShowed.Subscribe(this, &AreaPackTabUnlocker::Unlock);
}

void AreaPackTabUnlocker::OnDestroy()
{
    // The base takes back the level-up listener; the popup listeners below exist only in this
    // class.
    PanelUnlocker::OnDestroy();
    for (const Ref<AreaPack>& pack : Shop().GetAllAreaPacks())
        pack->OnPopupShowed.UnsubscribeAll(this);
}

void AreaPackTabUnlocker::Unlock()
{
    const int count = m_AreaPacksTab->NoOfPackUnlocked();
    // The count replaces the base's yes-or-no test. With 2 packs known, an event that still finds
    // 2 does nothing; one that finds 3 stores 3, rebuilds the tab and raises `OnUnlock`. The
    // listeners stay for the next pack.
    if (_unlockedCount >= count)
        return;
    _unlockedCount = count;
    TryUnlock();
    OnUnlock.Raise();
}

bool NoForceAdTabUnlocker::IsUnlocked() const { return m_NoForceAdTab->IsAvailable(); }
void NoForceAdTabUnlocker::TryUnlock() { m_NoForceAdTab->Init(); }

// The popup handler is the inherited `Unlock`, which asks `IsUnlocked` again, so a popup shown
// while the tab is unavailable changes nothing.
void NoForceAdTabUnlocker::OnCreate()
{
    if (IsUnlocked())
        TryUnlock();
    else
        Shop().m_NoAdPackData->OnPopupShowed.Subscribe(this, &NoForceAdTabUnlocker::Unlock);
}

// The base version is not called, as this class never listens to level-ups.
void NoForceAdTabUnlocker::OnDestroy() { Shop().m_NoAdPackData->OnPopupShowed.UnsubscribeAll(this); }

// The offers block

void OfferSectionActivator::OnCreate()
{
    // Until this call the button has no activator to ask and counts as locked.
    m_OffersNavButtonUnlocker->Init(this);
    m_SpecialPackageTabUnlocker->OnUnlock.Subscribe(this, &OfferSectionActivator::RefreshUI);
    m_NoForceAdTabUnlocker->OnUnlock.Subscribe(this, &OfferSectionActivator::RefreshUI);
    m_AreaPackTabUnlocker->OnUnlock.Subscribe(this, &OfferSectionActivator::OnAreaPackUnlock);
    // The unlockers report only what appears. Purchases must be heard too, since buying the last
    // offer can leave the block empty.
    for (const Ref<SpecialPack>& pack : Shop().m_PackagesData)
        pack->OnPackPurchased.Subscribe(this, &OfferSectionActivator::RefreshUI);
    for (const Ref<AreaPack>& pack : Shop().GetAllAreaPacks())
        pack->OnPackPurchased.Subscribe(this, &OfferSectionActivator::RefreshUI);
    Shop().m_NoAdPackData->OnAdsRemovedPurchased.Subscribe(this, &OfferSectionActivator::RefreshUI);
}

// Mirrors `OnCreate` line by line; a subscription added there needs its counterpart here.
void OfferSectionActivator::OnDestroy()
{
    m_SpecialPackageTabUnlocker->OnUnlock.Unsubscribe(this, &OfferSectionActivator::RefreshUI);
    m_NoForceAdTabUnlocker->OnUnlock.Unsubscribe(this, &OfferSectionActivator::RefreshUI);
    m_AreaPackTabUnlocker->OnUnlock.Unsubscribe(this, &OfferSectionActivator::OnAreaPackUnlock);
    for (const Ref<SpecialPack>& pack : Shop().m_PackagesData)
        pack->OnPackPurchased.Unsubscribe(this, &OfferSectionActivator::RefreshUI);
    for (const Ref<AreaPack>& pack : Shop().GetAllAreaPacks())
        pack->OnPackPurchased.Unsubscribe(this, &OfferSectionActivator::RefreshUI);
    Shop().m_NoAdPackData->OnAdsRemovedPurchased.Unsubscribe(this, &OfferSectionActivator::RefreshUI);
}

bool OfferSectionActivator::CanShow() const
{
    // Asks the current conditions, not whether the tabs were initialised, so the answer can turn
    // false again after a purchase.
    return m_SpecialPackageTabUnlocker->IsUnlocked() || m_AreaPackTabUnlocker->IsUnlocked() ||
           m_NoForceAdTabUnlocker->IsUnlocked();
}

void OfferSectionActivator::RefreshUI()
{
    const bool show = CanShow();
    // Listeners hear only real changes. If a special pack is bought while an area pack remains,
    // `show` is still true, the block is active, and nothing is raised.
    if (show == m_OfferSection->IsActiveSelf())
        return;
    m_OfferSection->SetActive(show);
    OnActiveStateChange.Raise();
}

void OfferSectionActivator::OnAreaPackUnlock()
{
    Log::Info("GG: AreaPackUnlock");
    RefreshUI();
}

void OffersNavButtonUnlocker::Init(Ref<OfferSectionActivator> block)
{
    // Must be stored before the test below, which reads it through `IsUnlocked`.
    _offerSectionActivator = block;
    if (IsUnlocked())
        return;
    block->OnActiveStateChange.Subscribe(this, [this] { OnUnlock.Raise(); });
}

void SectionNavButtonUnlocker::OnCreate()
{
    // The section is asked directly, so the answer does not depend on whether its own `OnCreate`
    // has run yet.
    if (!IsUnlocked())
        m_PanelUnlocker->OnUnlock.Subscribe(this, [this] { OnUnlock.Raise(); });
}

// Currency tabs

bool CurrencyTabsUnlocker::IsUnlocked(Ref<Currency> currency) { return currency->TotalCumulativeAmount > 0; }

void CurrencyTabsUnlocker::OnCreate()
{
    // Runs before the subscriptions, so that currencies the player already has open their tabs
    // without needing a listener.
    TryUnlockTabs();
    for (const auto& [currency, tab] : m_UnlockablesForCurrency)
        if (!IsUnlocked(currency))
            currency->Update.Subscribe(this, &CurrencyTabsUnlocker::TryUnlockTabs);
}

void CurrencyTabsUnlocker::OnEnable() { Rebuild(); }

void CurrencyTabsUnlocker::OnDestroy()
{
    for (const auto& [currency, tab] : m_UnlockablesForCurrency)
        currency->Update.Unsubscribe(this, &CurrencyTabsUnlocker::TryUnlockTabs);
}

void CurrencyTabsUnlocker::TryUnlockTabs()
{
    // Goes through all the pairs, whichever currency changed.
    for (const auto& [currency, tab] : m_UnlockablesForCurrency) {
        const bool unlocked = IsUnlocked(currency);
        // A currency can update many times, but its tab is listed and announced once. The event
        // comes before the tab is switched on below.
        if (unlocked && !Contains(_unlocked, tab)) {
            _unlocked.push_back(tab);
            OnTabUnlocked.Raise(tab);
        }
        if (tab->GetSceneObject()->IsActiveSelf() != unlocked)
            tab->SetObjectActive(unlocked);
    }
    Rebuild();
}

void CurrencyTabsUnlocker::Rebuild()
{
    // Nothing is lost by skipping a hidden section: `OnEnable` rebuilds when it comes back.
    if (!GetSceneObject()->IsActiveInHierarchy())
        return;
    // A frame later, once the tabs switched on or off have their sizes.
    StartRoutine([this]() -> Routine {
        co_await NextFrame();
        if (m_LayoutGroupRebuilder)
            m_LayoutGroupRebuilder->RebuildLayout();
    });
}

} // namespace Pelanor

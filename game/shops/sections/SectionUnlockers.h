#pragma once

#include "framework/utilities/PersistedDictionary.h"
#include "game/shops/screen/IShopSection.h"
#include "game/shops/screen/NavButton.h"

namespace Engine {
class RectTransform;
}

namespace Pelanor {

class AreaPacksTab;
class BundleTab;
class Currency;
class CurrencyTab;
namespace Utilities {
class LayoutGroupRebuilder;
}
using Utilities::LayoutGroupRebuilder;
class NoForceAdTab;
class PowerUpTab;
class SpecialPackageTab;

namespace Shops::SectionUnlockers {

/// Decides when to ask a section whether it has anything to show. Sections that are there at creation apply
/// silently; those that come later raise `OnUnlock`.
class PanelUnlocker : public Component, public IPanelUnlocker {
    ENGINE_TYPE(PanelUnlocker, Component)

public:
    /// The section has something to show.
    virtual bool IsUnlocked() const = 0;
    void TryUnlock() override = 0;

private:
    void OnCreate() override;

protected:
    void OnDestroy() override;

public:
    virtual void Unlock();
    /// Unconditionally.
    void UnlockInternal();

protected:
    void OnLevelUp(int) { Unlock(); }
};

} // namespace Shops::SectionUnlockers

using Shops::SectionUnlockers::PanelUnlocker;

class BundleTabUnlocker : public PanelUnlocker {
    ENGINE_TYPE(BundleTabUnlocker, PanelUnlocker)

public:
    bool IsUnlocked() const override;
    void TryUnlock() override;

private:
    Ref<BundleTab> m_BundleTab;
};

class PowerTabUnlocker : public PanelUnlocker {
    ENGINE_TYPE(PowerTabUnlocker, PanelUnlocker)

public:
    bool IsUnlocked() const override;
    void TryUnlock() override;

private:
    Ref<PowerUpTab> m_PowerUpTab;
};

class SpecialPackageTabUnlocker : public PanelUnlocker {
    ENGINE_TYPE(SpecialPackageTabUnlocker, PanelUnlocker)

public:
    bool IsUnlocked() const override;
    void TryUnlock() override;

private:
    Ref<SpecialPackageTab> m_SpecialPackageTab;
};

/// Asks again at every level-up and area popup, as long as more areas open.
class AreaPackTabUnlocker : public PanelUnlocker {
    ENGINE_TYPE(AreaPackTabUnlocker, PanelUnlocker)

public:
    bool IsUnlocked() const override;
    void TryUnlock() override;
    void Unlock() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<AreaPacksTab> m_AreaPacksTab;
    int _unlockedCount = 0;
};

/// Waits for the remove-ads popup, not for levels.
class NoForceAdTabUnlocker : public PanelUnlocker {
    ENGINE_TYPE(NoForceAdTabUnlocker, PanelUnlocker)

public:
    bool IsUnlocked() const override;
    void TryUnlock() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<NoForceAdTab> m_NoForceAdTab;
};

class OffersNavButtonUnlocker;

/// Shows the offers block while any of its three parts has something.
class OfferSectionActivator : public Component {
    ENGINE_TYPE(OfferSectionActivator, Component)

public:
    bool CanShow() const;
    void RefreshUI();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAreaPackUnlock();

    Ref<SceneObject> m_OfferSection;
    Ref<OffersNavButtonUnlocker> m_OffersNavButtonUnlocker;
    Ref<SpecialPackageTabUnlocker> m_SpecialPackageTabUnlocker;
    Ref<AreaPackTabUnlocker> m_AreaPackTabUnlocker;
    Ref<NoForceAdTabUnlocker> m_NoForceAdTabUnlocker;

public:
    Event<> OnActiveStateChange;
};

class OffersNavButtonUnlocker : public Component, public INavButtonUnlocker {
    ENGINE_TYPE(OffersNavButtonUnlocker, Component)

public:
    void Init(Ref<OfferSectionActivator> block);
    bool IsUnlocked() const override { return _offerSectionActivator && _offerSectionActivator->CanShow(); }

private:
    Ref<OfferSectionActivator> _offerSectionActivator;
};

/// The button of a section that a level rule hides: locked while the section is, so that it never leads nowhere.
class SectionNavButtonUnlocker : public Component, public INavButtonUnlocker {
    ENGINE_TYPE(SectionNavButtonUnlocker, Component)

public:
    bool IsUnlocked() const override { return m_PanelUnlocker && m_PanelUnlocker->IsUnlocked(); }

private:
    void OnCreate() override;

    Ref<PanelUnlocker> m_PanelUnlocker;
};

/// Shows a currency's tab once the player has ever had some.
class CurrencyTabsUnlocker : public Component {
    ENGINE_TYPE(CurrencyTabsUnlocker, Component)

public:
    using UnlockablesForCurrency = PersistedDictionary<Ref<Currency>, Ref<CurrencyTab>>;

    void TryUnlockTabs();
    static bool IsUnlocked(Ref<Currency> currency);
    const std::vector<Ref<CurrencyTab>>& Unlocked() const { return _unlocked; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Rebuild();

    UnlockablesForCurrency m_UnlockablesForCurrency;
    OptionalRef<LayoutGroupRebuilder> m_LayoutGroupRebuilder;

    std::vector<Ref<CurrencyTab>> _unlocked;

public:
    Event<Ref<CurrencyTab>> OnTabUnlocked;
};

} // namespace Pelanor

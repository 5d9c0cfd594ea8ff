/*
 * Declares the clock that rotates the deals, the unlocker of their navigation button, the card for
 * one deal and the tab that lays the cards out. The handler and the tab each refer to a
 * DealPacksList, which holds the deals and the selection, and events carry changes from there to
 * the cards.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/shops/deals/DealPacks.h"
#include "game/shops/screen/IShopSection.h"
#include "game/shops/screen/NavButton.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
class DealsNavButtonUnlocker;

/// The day's clock of the whole selection, and the section's unlock by level.
class DealPacksHandler : public Component, public IPanelUnlocker, public ITimeFastForward {
    ENGINE_TYPE(DealPacksHandler, Component)

public:
    bool IsUnlocked() const { return m_DealPackList->IsAvailable(); }
    void TryUnlock() override;
    void EnableDealPack();
    std::string KeyToFastForward() const override { return std::string(TimeUpKey); }
    void UpdateLastClaimTick(int64_t tick) override { _lastClaimTick = tick; }
    Ref<DealPacksList> DealPackList() const { return m_DealPackList; }

private:
    void OnCreate() override;
    void Update() override;
    void Initialize();
    void OnPlayerLevelledUp(int level);
    /// The time left, and a new selection once it has run out.
    void RefreshValues();

    Ref<DealPacksList> m_DealPackList;
    Ref<SceneObject> m_DealPackUI;
    OptionalRef<Text> m_RemainingTimeText;
    LocalizedString Prefix;
    Ref<DealsNavButtonUnlocker> m_DealsNavButtonUnlocker;

public:
    static constexpr std::string_view TimeUpKey = "All Deals Time Up Key";

private:
    // Start of the running rotation, not the time of a claim. It is read from the save, and
    // UpdateLastClaimTick can overwrite it.
    int64_t _lastClaimTick = 0;

public:
    // Negative for the frame in which a rotation runs out.
    int64_t RemainingTicks = 0;

private:
    // Until this is set Update does nothing, so no rotation runs out while the section is locked.
    bool _isEnabled = false;

public:
    /// A new selection was made.
    Event<> OnTimeUp;
    static inline Ref<DealPacksHandler> Instance;
    // 24 hours: 86,400 seconds of 10,000,000 ticks each.
    static constexpr int64_t RotationTicks = 864'000'000'000;
};

class DealsNavButtonUnlocker : public Component, public INavButtonUnlocker {
    ENGINE_TYPE(DealsNavButtonUnlocker, Component)

public:
    void Init(Ref<DealPacksHandler> handler);
    // False until Init has supplied the handler.
    bool IsUnlocked() const override { return _handler && _handler->DealPackList()->IsAvailable(); }

private:
    Ref<DealPacksHandler> _handler;
};

/// One deal, claimed free or for an ad.
class DealPackUI : public Component {
    ENGINE_TYPE(DealPackUI, Component)

public:
    void Setup(DealPackPtr deal);
    void SetDealPack(DealPackPtr deal);
    void RefreshUI();
    Ref<AdButton> GetAdButton() const { return m_Button; }
    DealPackPtr DealPack() const { return _deal; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnClick();
    void GrantReward();

    Ref<AdButton> m_Button;
    Ref<Image> m_PackIcon;
    Ref<Text> m_AmountTxt, m_PackNameTxt, m_RemainingTime;
    Ref<SceneObject> m_ClaimableVisual, m_DisabledLayer;

    DealPackPtr _deal;
    // False from a grant through the reward panel until the panel calls back, so the card does not
    // switch to its locked look in between.
    bool _canRefreshUI = true;

public:
    Event<> OnDealPackSetup;
};

/// Lays the current selection out on its cards.
class DealTab : public Component, public IContainsRefreshable {
    ENGINE_TYPE(DealTab, Component)

public:
    void Init();
    std::vector<IRefreshable*> GetRefreshable() override;

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;

    Ref<DealPacksList> m_DealPacksList;

    /// Empty until creation collects them.
    std::vector<Ref<DealPackUI>> _cards;
    // Keeps OnEnable from laying out cards that OnCreate has not collected yet.
    bool _created = false;
};

} // namespace Pelanor

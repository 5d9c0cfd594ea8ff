/*
 * Declares the farm's panel, its star label, and the controller that upgrades the farm. The panel
 * talks to the farm itself, while the controller works on the upgrade data and also serves the
 * farm, which reads its income and capacity stats and reports collected meat through it. Two flags
 * in the controller decide when a level-up is on offer, both to the player and to the ad offers.
 */
#pragma once

#include "engine/text/LocalizedString.h"
#include "game/data/stats/UpgradableStatFwd.h"
#include "game/progression/levelup/GameLevelStar.h"
#include "game/shops/ads/IUsesAdOfferCurrency.h"
#include "game/world/structures/StructureScreen.h"

namespace Engine {
class Slider;
class Text;
class Timeline;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

class MeatFarm;
class MeatFarmUpgradeData;
class StatUpgradeButton;
class UpgradeStatItemFarm;

/// The farm's screen: its store, and the button that collects it.
class MeatFarmUI : public UIPanel {
    ENGINE_TYPE(MeatFarmUI, UIPanel)

    void Start() override;
    void Update() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void OnDestroy() override;
    void OnGameplaySceneLoaded();
    void OnCollectClick();

    Ref<Button> m_CloseButton;
    Ref<Button> m_CollectButton;
    Ref<Text> m_MeatAmountText;
    Ref<Slider> m_MeatSlider;
    Ref<MeatFarm> m_MeatFarm;
    Ref<Timeline> m_ShowSequence;
};

/// Stars with the level written beside them.
class FarmLevelStar : public GameLevelStar {
    ENGINE_TYPE(FarmLevelStar, GameLevelStar)

public:
    void SetStars(int levelIndex) override;

private:
    Ref<Text> m_LevelText;
    // The first is followed by the level's number; the second stands alone once the stars run out.
    LocalizedString LocalizedLevel, LocalizedLevelMax;
};

/// The upgrades on the farm's screen: the two stats of its level, and the step to the next level.
class MeatFarmUpgradeController : public Component, public IUsesAdOfferCurrency {
    ENGINE_TYPE(MeatFarmUpgradeController, Component)

public:
    Ref<MeatFarmUpgradeData> UpgradeData() const { return m_MeatFarmUpgradeData; }
    int TotalUpgrade() const;
    // The number of upgrades the current farm level allows, as against the overall figure above.
    int CurrentLevelMax() const;
    /// The stats of the farm's current level.
    Ref<UpgradableStatSo> CurrentFarmIncome() const;
    Ref<UpgradableStatSo> CurrentFarmCapacity() const;
    bool IsReadyForNextLevelUpgrade() const { return _hasReachedCurrentMax && !_hasReachedMax; }

    // The level-up currency counts as in use for ad offers just while a level-up is open, the same
    // condition that reveals the button.
    bool IsCurrentlyActiveForAdOfferCurrency() const override { return _hasReachedCurrentMax && !_hasReachedMax; }
    std::vector<Ref<Currency>> GetCurrenciesInUseForAdOffer() const override
    {
        return {m_FarmLevelUpgradeMainCurrency};
    }

    void CollectMeat(int amount) const;
    /// A level-up that also restarts the farm's clock.
    void OnUpgradeButtonSucceeded();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Initialize();
    Ref<UpgradeStatItemFarm> CreateRow(Ref<UpgradableStatSo> stat);
    void OnStatUpgradeButtonClick();
    void OnFarmLevelUpgradeButtonClick();
    // The event names the stat, but the limits depend on the level as a whole, so everything is
    // recomputed.
    void OnStatUpgraded(Ref<UpgradableStatSo>) { UpdateValues(); }
    void UpdateFarmVisual();
    void UpdateValues();
    void UpdateVisual();
    Ref<Transform> UpgradeButtonParent() const;

    Ref<MeatFarmUpgradeData> m_MeatFarmUpgradeData;
    LocalizedString LocalizedMeatFarmHeader;
    Ref<StatUpgradeButton> m_UpgradeButton;
    Ref<Text> m_LevelText, m_HeaderText;
    Ref<Image> m_LevelSlider;
    Ref<FarmLevelStar> m_CurrentFarmLevelStar, m_NextFarmLevelStar;
    Prefab<UpgradeStatItemFarm> m_RowTemplate;
    Ref<VerticalLayout> m_UpgradeItemsParent;
    Ref<MeatFarm> m_MeatFarm;
    Ref<Currency> m_FarmStatUpgradeMainCurrency, m_FarmLevelUpgradeMainCurrency;

    // Both flags are set by UpdateValues and hold their defaults until Initialize has run, so no
    // level-up is reported before then.
    bool _hasReachedCurrentMax = false;
    bool _hasReachedMax = false;
    // Created once by Initialize and bound to new stats at each farm upgrade.
    Ref<UpgradeStatItemFarm> _farmIncomeStatItem, _farmCapacityStatItem;
};

} // namespace Pelanor

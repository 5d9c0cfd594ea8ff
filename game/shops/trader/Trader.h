#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/utilities/PersistedDictionary.h"
#include "game/data/keys/SaveSystemKeyFwd.h"
#include "game/data/stats/UpgradeStatTierData.h"
#include "game/world/cargo/DroppableItemCargoData.h"
#include "game/world/structures/PlayerTriggerBase.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class DailyWantedItem;
class TraderUIFx;

namespace TraderNPC {

/// What one unit of each rare item is worth.
using RareItemExchangeRateDictionary = PersistedDictionary<Ref<Currency>, PriceInfo>;

/// What the trader pays for one of each rare item, in the order the screen lists them.
class RareItemExchangeRateData : public Asset {
    ENGINE_TYPE(RareItemExchangeRateData, Asset)

public:
    const RareItemExchangeRateDictionary& ExchangeRates() const { return m_ExchangeRates; }
    /// Prices every listed rare item that has no price yet at 10 meat.
    void UpdateDictionary();

    std::vector<Ref<Currency>> m_RareItems;
    RareItemExchangeRateDictionary m_ExchangeRates;
};

/// The trader in the world. It stays away until the crab first banks a rare item, and then for good.
class TraderNPCInteraction : public PlayerTriggerBase {
    ENGINE_TYPE(TraderNPCInteraction, PlayerTriggerBase)

public:
    static inline Ref<TraderNPCInteraction> Instance;

    bool IsVisible() const;
    /// Whether chance drops may fall: only once the trader can buy what they bring.
    static bool AllowsProbabilityDrops() { return Instance && Instance->IsVisible(); }

    void OnTrigEnter(Ref<SceneObject> trigger, Ref<Collider> other) override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnGameplaySceneLoaded();
    void ShowTrader(const CollectibleItemDataToAmount& banked);
    void UpdateVisibility();
    void AssignIndicatorToPlayer();
    void TryShowWorldInteractableUITutorial();
    void HideAndStartTutorial();
    /// Set once the interaction button's hand has been shown.
    static constexpr std::string_view _showInteractableTutorial() { return "ShowInteractableTutorial"; }

    Ref<SceneObject> m_TraderStructureObj;
    Ref<Transform> m_DashedTarget;
    Ref<SaveSystemBoolKey> m_TraderNPCKey;
    Ref<Button> m_InteractionButtonUI;
    OptionalRef<RareItemExchangeRateData> m_RareItemExchangeRateData;
    OptionalRef<SceneObject> m_ExclamatorySign;
};

/// One rare item on the trader's screen; each press sells one.
class TraderUIItem : public Component {
    ENGINE_TYPE(TraderUIItem, Component)

public:
    void Init(Ref<Currency> rareItem, const PriceInfo& price);
    void UpdateUIState();
    void ExchangeCurrency();
    Ref<Transform> GetButtonTransform() const;
    Ref<Button> ExchangeButton() const { return m_ExchangeButton; }
    bool CanExchange() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> m_SourceImage;
    Ref<Text> m_SourceText;
    Ref<Image> m_SinkImage;
    Ref<Text> m_SinkText;
    Ref<Button> m_ExchangeButton;

    Ref<Currency> _sourceCurrency;
    Ref<Currency> _earningCurrency;
    int64_t _currencyCount = 0;
};

/// The trader's screen: a row per rare item, and the wanted item.
class TraderUI : public UIPanel {
    ENGINE_TYPE(TraderUI, UIPanel)

public:
    static inline Ref<TraderUI> Instance;

    void DisableCloseButton();
    void EnableCloseButton();
    void AllowTutorial() { _startTutorial = true; }
    void ResetScrollView();
    const RareItemExchangeRateDictionary& RareCurrencyToValueData() const;
    /// Lists every row below the screen.
    void GetAllTraderUIItem();

private:
    void OnCreate() override;
    void Start() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void Init();
    void DisableTradeUIItems();
    void StartTutorial();
    void CompleteTutorial();

    std::vector<Ref<TraderUIItem>> m_TraderUIItems;
    Ref<DailyWantedItem> m_DailyWantedItem;
    Ref<Button> m_CloseButton;
    Ref<RareItemExchangeRateData> m_RareItemExchangeRateData;
    Ref<ScrollView> m_ScrollRect;
    bool m_CheckForIntroduction = true;
    OptionalRef<TraderUIFx> m_TraderUIFx;

    bool _startTutorial = false;
    Ref<TraderUIItem> _tutorialItem;
};

} // namespace TraderNPC

using TraderNPC::RareItemExchangeRateData;
using TraderNPC::RareItemExchangeRateDictionary;
using TraderNPC::TraderNPCInteraction;
using TraderNPC::TraderUI;
using TraderNPC::TraderUIItem;

} // namespace Pelanor

/*
 * Declares the offer component and the asset that lists its items. The component saves a position
 * in that list and a taken flag, and resolves the position to a record and a currency when it
 * loads and draws.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class CurrencyRewardData;
class RealTimeCounter;

// One swap: m_SourceAmount of the source currency buys one grant of m_CurrencyReward.
struct DailyWantedItemData {
    Ref<Currency> m_SourceCurrency;
    int m_SourceAmount = 1;
    std::shared_ptr<CurrencyRewardData> m_CurrencyReward;

    FIELDS(m_SourceCurrency, m_SourceAmount, m_CurrencyReward)
};

/// The trader's wanted items, taken in turn.
class DailyWantedItemSo : public Asset {
    ENGINE_TYPE(DailyWantedItemSo, Asset)

public:
    // Saves hold a position in this list, so reordering it changes which item an existing save
    // points at.
    std::vector<DailyWantedItemData> m_DailyWantedItemData;
};

/// A bulk offer of the trader's that can be taken once in each span of its counter.
class DailyWantedItem : public Component {
    ENGINE_TYPE(DailyWantedItem, Component)

public:
    void Init();
    void ExchangeCurrency();
    bool IsTaken() const { return _isTaken; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LoadData();
    void SaveData() const;
    void AdvanceToNextItem();
    void SetSourceCurrency(Ref<Currency> currency);
    void OnCurrencyUpdate() { UpdateUI(); }
    void UpdateUI();
    void SetDailyItemUIState();
    void UpdateTimerText();
    void UpdateUIState();
    bool CanPay() const;
    const std::vector<DailyWantedItemData>& Items() const { return m_DailyWantedItemSo->m_DailyWantedItemData; }

    Ref<Image> m_SourceCurrencyImage;
    Ref<Text> m_SourceCurrencyAmount;
    Ref<Image> m_SinkCurrencyImage;
    Ref<Text> m_SinkCurrencyAmount;
    Ref<SceneObject> m_DailyTradingItemPanel;
    Ref<SceneObject> m_NextAvailabilityPanel;
    Ref<Button> m_ExchangeButton;
    Ref<Text> m_TimerText;
    OptionalRef<Text> m_TimerText_2;
    Ref<RealTimeCounter> m_RealTimeCounter;
    Ref<DailyWantedItemSo> m_DailyWantedItemSo;

    // Points into the asset's list, so resizing that list would leave it dangling until UpdateUI
    // sets it again. Null before the first UpdateUI and after one that finds the list empty.
    const DailyWantedItemData* _dailyWantedItemData = nullptr;
    // The currency whose Update event this component listens to. Change it through
    // SetSourceCurrency, or the old subscription stays behind.
    Ref<Currency> _sourceCurrency;
    int _index = 0;
    bool _isTaken = false;

    static constexpr std::string_view IndexKey = "DailyWantedItemIndex";
    static constexpr std::string_view TakenKey = "DailyWantedItemTaken";
};

} // namespace Pelanor

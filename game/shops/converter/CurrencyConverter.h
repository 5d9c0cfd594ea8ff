#pragma once

#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/world/structures/PlayerInteractionStructure.h"

namespace Engine {
class Button;
class Image;
class ScrollView;
class Text;
} // namespace Engine

namespace Pelanor {

class Currency;
class StructureUnlockerWithCurrency;
class TraderUIFx;

namespace CurrencyConvertor {

/// So much of one currency buys so much of another.
class CurrencyConvertorExchangeRate : public Serializable {
    ENGINE_TYPE(CurrencyConvertorExchangeRate, Serializable)

public:
    Ref<Currency> SourceCurrency() const { return m_SourceCurrency; }
    int64_t SourceAmount() const { return m_SourceAmount; }
    Ref<Currency> RewardCurrency() const { return m_RewardCurrency; }
    int64_t RewardAmount() const { return m_RewardAmount; }

    Ref<Currency> m_SourceCurrency;
    int64_t m_SourceAmount = 1;
    Ref<Currency> m_RewardCurrency;
    int64_t m_RewardAmount = 1;
};

class CurrencyConvertorExchangeRateData : public Asset {
    ENGINE_TYPE(CurrencyConvertorExchangeRateData, Asset)

public:
    const std::vector<std::shared_ptr<CurrencyConvertorExchangeRate>>& ExchangeRates() const { return m_ExchangeRates; }

    std::vector<std::shared_ptr<CurrencyConvertorExchangeRate>> m_ExchangeRates;
};

/// The converter in the world, bought open like other structures.
class CurrencyConverter : public PlayerInteractionStructure {
    ENGINE_TYPE(CurrencyConverter, PlayerInteractionStructure)

public:
    bool NeedsExtraActionForReachableArea() const override { return true; }

private:
    void OnCreate() override;

public:
    bool CanInteract() const override;

private:
    void OnUnlocked() { NotifyInteractabilityChanged(); }

    Ref<StructureUnlockerWithCurrency> m_Unlocker;
};

/// One rate: exchange once, or as often as the balance allows.
class CurrencyConvertorUIItem : public Component {
    ENGINE_TYPE(CurrencyConvertorUIItem, Component)

public:
    void Init(const CurrencyConvertorExchangeRate& rate);
    void UpdateUIState();
    int64_t GetExchangeCount() const;
    void ExchangeCurrency();
    void ExchangeCurrency(int64_t count);
    void ExchangeAllCurrency();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> m_SourceImage;
    Ref<Text> m_SourceText;
    Ref<Image> m_SinkImage;
    Ref<Text> m_SinkText;
    Ref<Button> m_ExchangeButton;
    Ref<Button> m_ExchangeAllButton;
    /// {0} and {1}: what is paid and in what; {2} and {3}: what is got and in what.
    LocalizedString ExchangeConfirmationLabel;
    LocalizedString ExchangeLabel;

    Ref<Currency> _sourceCurrency;
    Ref<Currency> _earningCurrency;
    int64_t _sourceAmount = 0;
    int64_t _earningAmount = 0;
};

/// The converter's screen. It gives the joystick back as it closes.
class CurrencyConvertorUI : public UIPanel {
    ENGINE_TYPE(CurrencyConvertorUI, UIPanel)

public:
    /// For the designers: takes every row below the screen.
    void GetAllCurrencyConvertorUIItems();

private:
    void Start() override;
    void OnDestroy() override;
    void OnCloseButtonClicked();
    void OnGameplaySceneLoaded();
    void BeforeShow() override;
    void BeforeHide() override;
    void Init();
    void ResetScrollView();
    void DisableConvertorUIItems();

    std::vector<Ref<CurrencyConvertorUIItem>> m_CurrencyConvertorUIItems;
    Ref<Button> m_CloseButton;
    Ref<CurrencyConvertorExchangeRateData> m_ExchangeRateData;
    Ref<ScrollView> m_ScrollRect;
    bool m_CheckForIntroduction = false;
    OptionalRef<TraderUIFx> m_TraderUIFx;
};

} // namespace CurrencyConvertor

using CurrencyConvertor::CurrencyConverter;
using CurrencyConvertor::CurrencyConvertorExchangeRate;
using CurrencyConvertor::CurrencyConvertorExchangeRateData;
using CurrencyConvertor::CurrencyConvertorUI;
using CurrencyConvertor::CurrencyConvertorUIItem;

} // namespace Pelanor

#pragma once

#include "engine/core/DateTime.h"
#include "engine/text/LocalizedString.h"
#include "framework/ui/UIPanel.h"
#include "game/shops/screen/IShopSection.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class AdButton;
class ChestConfig;
class Currency;
class ProbabilityItemUI;
class ShopChestData;
struct PityData;

/// A chest for sale: with its keys, for its price, or, on some, ten at once or for an ad.
class ShopChestUI : public Component {
    ENGINE_TYPE(ShopChestUI, Component)

public:
    void Init(Ref<Pelanor::ShopChestData> chestData);
    virtual void SetChestData(Ref<Pelanor::ShopChestData> chestData);
    virtual void RefreshUI();
    virtual void UpdateCostVisual();
    Ref<Pelanor::ShopChestData> ShopChestData() const { return _chestData; }
    Ref<Button> GetKeyButton() const { return m_KeyButton; }
    /// The line for the `k`th pity entry from the highest.
    std::string GetLocalizedPityText(int k) const;
    std::string GetPityText(int k) const;

protected:
    void OnCreate() override;
    void OpenChest(std::string_view purchaseMethod, int openCount);
    /// False, with the diamond top-up shown, when the price is out of reach.
    bool TryPay(int amount);
    static void ColourPrice(Ref<Text> text, Ref<Currency> currency, int amount);

    Ref<Text> m_Title;
    Ref<Image> m_Icon;
    Ref<Button> m_BuyButton;
    Ref<Text> m_CostAmount;
    Ref<Text> m_DetailText;
    Ref<Button> m_IButton;
    Ref<Button> m_KeyButton;
    Ref<Text> m_KeyAmount;
    Color m_GuaranteedColor{1, 0.85f, 0.2f, 1};
    LocalizedString LocalizedPityString, LocalizedObtainableItem;

    Ref<Pelanor::ShopChestData> _chestData;

public:
    Event<> OnInit;
    static constexpr int MaxKeyOpenCount = 10;

protected:
    /// The currencies whose changes it listens to.
    Ref<Currency> _keyCurrency, _costCurrency;

private:
    void OnDestroy() override { SetChestData(nullptr); }
    void OnBuyButtonClick();
    void OnKeyButtonClick();
    void OniButtonClick();
    std::string PityLine(const PityData& entry, bool localized) const;
};

class LargeShopChestUI : public ShopChestUI {
    ENGINE_TYPE(LargeShopChestUI, ShopChestUI)

public:
    void RefreshUI() override;
    void UpdateCostVisual() override;

private:
    void OnCreate() override;
    void On10XBuyButtonClick();

    Ref<Button> m_10XBuyButton;
    Ref<Text> m_10XCostAmount;
    std::vector<Ref<Text>> m_PityTexts;
};

class SmallShopChestUI : public ShopChestUI {
    ENGINE_TYPE(SmallShopChestUI, ShopChestUI)

public:
    void SetChestData(Ref<Pelanor::ShopChestData> chestData) override;
    void RefreshUI() override;
    Ref<RectTransform> GetRectTransform() const;

private:
    void OnCreate() override;
    void Update() override;
    void OnAdButtonClick();

    Ref<AdButton> m_ADButton;
    Ref<Text> m_RemainingTimeTxt;
    /// The time text's frame and clock, shown and hidden with it: the text cannot show while its frame is hidden.
    OptionalRef<SceneObject> m_RemainingTimeHolder;
    Ref<SceneObject> m_PityPanel;
    Ref<Text> m_PityText;

    Ref<RectTransform> _rectTransform;
    TimeSpan _tempTimeSpan;
};

/// The shop's chests, a card each.
class ShopChestTab : public Component, public IContainsRefreshable {
    ENGINE_TYPE(ShopChestTab, Component)

public:
    void Init();
    std::vector<IRefreshable*> GetRefreshable() override;

private:
    void OnEnable() override { Init(); }

    std::vector<Ref<ShopChestUI>> m_ShopChestUI;
};

/// The odds of each rarity in a chest.
class ProbabilityDetailsUI : public UIPanel {
    ENGINE_TYPE(ProbabilityDetailsUI, UIPanel)

public:
    void Show(std::string chestName, Ref<ChestConfig> chestConfig);

private:
    void OnCreate() override;

    Ref<Button> m_CloseButton;
    Ref<Text> m_ChestName;
    std::vector<Ref<ProbabilityItemUI>> m_ProbabilityItemUIList;

public:
    static inline Ref<ProbabilityDetailsUI> Instance;
};

} // namespace Pelanor

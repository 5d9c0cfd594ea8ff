#pragma once

#include "game/Prelude.h"
#include "game/boot/levelup/ILevelUpAction.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class BlackMarket;
class BlackMarketUI;
class BlackMarketUpgradeData;
class Currency;
class FarmLevelStar;
class StatUpgradeButton;
class UpgradeStatItemBlackMarket;

/// Reveals the market at its level, and sells its stats and its own levels.
class BlackMarketUpgradeController : public Component, public ILevelUpAction {
    ENGINE_TYPE(BlackMarketUpgradeController, Component)

public:
    Ref<BlackMarketUpgradeData> UpgradeData() const { return m_BlackMarketUpgradeData; }
    /// The first row that has levels left to buy.
    Ref<UpgradeStatItemBlackMarket> RowToFocus() const;
    /// The row the screen scrolls to: the first of the current tier with levels left, else 0.
    int GetCurrentIndexToFocus() const;
    Ref<UpgradeStatItemBlackMarket> RowAt(int index) const
    {
        return index >= 0 && index < Count(_blackMarketStatItems) ? _blackMarketStatItems[index] : nullptr;
    }
    void StartAction() override;

    Event<int> OnBlackMarketUpgraded;

private:
    void Start() override;
    void SetUpRows();
    void OnPlayerLevelledUp(int level);
    void RevealOrUnlockMarket();
    void OnStatUpgradeButtonClick();
    void BlackMarketLevelUpgradeButtonClick();
    void UpdateVisual();
    void UpdateNotificationVisual();
    int FirstOpenRow() const;

    Ref<BlackMarketUpgradeData> m_BlackMarketUpgradeData;
    Ref<BlackMarket> m_BlackMarket;
    Ref<BlackMarketUI> m_BlackMarketUI;
    int m_BlackUnlockAtLevel = 3;
    bool m_UseExternalUnlocker = false;
    Ref<StatUpgradeButton> m_UpgradeButton;
    Prefab<UpgradeStatItemBlackMarket> m_RowTemplate;
    Ref<Transform> m_UpgradeItemsParent;
    Ref<Text> m_LevelText;
    Ref<Image> m_LevelSlider;
    // The same progress over the stall, beside its button.
    OptionalRef<Text> m_InteractionLevelText;
    OptionalRef<Image> m_InteractionLevelSlider;
    Ref<FarmLevelStar> m_CurrentBlackMarketLevelStar, m_NextBlackMarketLevelStar;
    Ref<SceneObject> m_NotificationBadge;
    Ref<Currency> m_GemCurrency;

    std::vector<Ref<UpgradeStatItemBlackMarket>> _blackMarketStatItems;
};

} // namespace Pelanor

#pragma once

#include "game/Prelude.h"
#include "game/boot/levelup/ILevelUpAction.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
class VerticalLayout;
} // namespace Engine

namespace Pelanor {

class BlackMarket;
class BlackMarketUI;
namespace Data {
class BlackMarketUpgradeData;
}
using Data::BlackMarketUpgradeData;
class Currency;
class FarmLevelStar;
class StatUpgradeButton;
class UpgradeStatItemBlackMarket;

/// Reveals the market at its level, and sells its stats and its own levels.
class BlackMarketUpgradeController : public Component, public ILevelUpAction {
    ENGINE_TYPE(BlackMarketUpgradeController, Component)

public:
    void StartAction() override { UnlockOnLevelUp(); }
    void UpdateValues();
    void UpdateVisual();
    bool IsReadyForNextLevelUpgrade() const;
    void UpdateNotificationVisual();
    /// The row the screen scrolls to: the first of the current tier with levels left, else 0.
    int GetCurrentIndexToFocus() const;
    bool IsMax() const;
    int CurrentLevelMax() const;
    Ref<Pelanor::BlackMarketUpgradeData> BlackMarketUpgradeData() const { return m_BlackMarketUpgradeData; }
    int GetCurrentTier() const;
    std::pair<Ref<Sprite>, Ref<Sprite>> GetLevelIcons() const;
    std::vector<std::string> GetLevelStats() const;

    /// The first row that has levels left to buy.
    Ref<UpgradeStatItemBlackMarket> RowToFocus() const;
    Ref<UpgradeStatItemBlackMarket> RowAt(int index) const
    {
        return index >= 0 && index < Count(_blackMarketStatItems) ? _blackMarketStatItems[index] : nullptr;
    }

private:
    void Start() override;
    void OnDestroy() override;
    void CreateRows();
    void SetUpRow(int index);
    /// Puts the reveal among the actions of the level-up that reaches the market's level.
    void OnPlayerLevelledUp(int level);
    void OnAllLevelUpActionsCompleted();
    void UnlockOnLevelUp();
    void RevealOrUnlockMarket();
    void OnStatUpgradeButtonClick();
    void BlackMarketLevelUpgradeButtonClick();
    int FirstOpenRow() const;

    Ref<Pelanor::BlackMarketUpgradeData> m_BlackMarketUpgradeData;
    Ref<BlackMarket> m_BlackMarket;
    Ref<BlackMarketUI> m_BlackMarketUI;
    int m_BlackUnlockAtLevel = 3;
    bool m_UseExternalUnlocker = false;
    Ref<StatUpgradeButton> m_UpgradeButton;
    Prefab<UpgradeStatItemBlackMarket> m_RowTemplate;
    Ref<VerticalLayout> m_UpgradeItemsParent;
    std::vector<Ref<UpgradeStatItemBlackMarket>> _blackMarketStatItems;
    Ref<Text> m_LevelText;
    // The same progress over the stall, beside its button.
    OptionalRef<Text> m_InteractionLevelText;
    Ref<Image> m_LevelSlider;
    OptionalRef<Slider> m_InteractionLevelSlider;
    Ref<FarmLevelStar> m_CurrentBlackMarketLevelStar, m_NextBlackMarketLevelStar;
    Ref<SceneObject> m_NotificationBadge1;
    OptionalRef<SceneObject> m_NotificationBadge2;
    Ref<Currency> m_GemCurrency;
    bool _canUnlock = false;

public:
    Event<int> OnBlackMarketUpgraded;
};

} // namespace Pelanor

#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UIWidget.h"
#include "game/data/currencies/Currency.h"
#include "game/items/inventory/ItemEquipmentSystem.h"
#include "game/items/screen/ItemSorter.h"
#include "game/ui/buttons/IButtonInitializedPopup.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Pelanor {

class BestItemEquipTutorial;
class BestItemsHandler;
namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;
namespace ItemInventorySystem {
class EquipSlotsPanel;
}
using ItemInventorySystem::EquipSlotsPanel;
class InventoryQualitySettingHandler;
struct ItemAddedEventArgs;
class ItemsSection;
class MergeButtonHandler;
class MergeTutorial;
namespace UI::Utilities {
class TabGroup;
}
using UI::Utilities::TabGroup;
class WeaponSelectionPanel;
class ZodePreviewController;

/// Hands the screen what it needs of the gameplay scene; it sits on the inventory button.
class PlayerInventoryButtonContext : public Component {
    ENGINE_TYPE(PlayerInventoryButtonContext, Component)

public:
    Ref<Pelanor::ZodePreviewController> ZodePreviewController() const { return m_ZodePreviewController; }
    Ref<Pelanor::InventoryQualitySettingHandler> InventoryQualitySettingHandler() const
    {
        return m_InventoryQualitySettingHandler;
    }

    Ref<Pelanor::ZodePreviewController> m_ZodePreviewController;
    Ref<Pelanor::InventoryQualitySettingHandler> m_InventoryQualitySettingHandler;
};

namespace ItemInventorySystem::UI {

/// The gear screen: the crab between its slots, over a card for every owned item and the currencies.
class PlayerInventoryUI : public UIPanel, public IButtonInitializedPopup {
    ENGINE_TYPE(PlayerInventoryUI, UIPanel)

public:
    /// Has its loader create it if need be; none in a scene without one.
    static Ref<PlayerInventoryUI> Instance();
    /// Never creates it.
    static Ref<PlayerInventoryUI> Existing() { return _instance; }

    void Initialize(Ref<IPopupButtonContext> context) override;
    void OpenFromButton() override { PlayShow(); }

    void AutoEquipBestItems();
    void EquipItemInSlot(OwnedItem item);
    /// Takes the item out of the inventory, with its card.
    void RemoveFromInventorySlot(OwnedItem item);
    /// Redraws whatever shows the item, after a change of its level or rarity.
    void RefreshItem(const OwnedItem& item);

    // For tutorials

    void StartBestEquipTutorial(bool enableClickRestriction, ItemTypes gearType);
    void ToggleModalClickHideInteraction(bool canClose);
    /// None when nothing waits to be equipped.
    Ref<ItemCardView> GetFirstItemToEquip() const;
    Ref<Transform> GetCloseButtonTransform() const;

    /// In the order of the owned items, not of the grid.
    const ItemSorter::Cards& ItemCards() const { return _itemCards; }
    Ref<Pelanor::WeaponSelectionPanel> WeaponSelectionPanel() const { return m_WeaponSelectionPanel; }
    Ref<Pelanor::MergeTutorial> MergeTutorial() const { return m_MergeTutorial; }
    Ref<Pelanor::BestItemsHandler> BestItemsHandler() const { return m_BestItemsHandler; }

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void BeforeShow() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;

    void BuildItemCards();
    void BindItemCard(const Ref<ItemCardView>& card, OwnedItem item);
    void InitializeCurrencyCards(ItemsSection& section, const LocalizedString& label,
                                 const std::vector<CurrencyType>& types, bool hideAtZero,
                                 const std::vector<Ref<Currency>>& alwaysShown = {});
    void ShowCurrencyCards();
    void SetPreviewRunning(bool running);
    void Resort();
    void SortCards();
    void OnItemAddedEvent(const ItemAddedEventArgs& added);
    void OnItemEquipped(const ItemEquipEventArgs& change);
    void OnItemEquipStatusChange(const ItemEquipEventArgs& change);
    void OnInventoryTabSelected();
    void OnBestEquipButtonClicked();
    void OnCloseButtonClicked();
    void OnGameplaySceneLoaded();
    Routine RefreshLayouts();

public:
    Ref<EquipSlotsPanel> m_EquipSlotsPanel;
    Ref<Pelanor::MergeTutorial> m_MergeTutorial;

private:
    Ref<MergeButtonHandler> m_MergeButtonHandler;

public:
    Ref<BestItemEquipTutorial> m_BestItemEquipTutorial;
    Ref<Pelanor::BestItemsHandler> m_BestItemsHandler;

private:
    Ref<Button> m_CloseButton, m_BestEquipButton;
    Ref<UIWidget> m_LoadoutUIWidget;
    Prefab<ItemCardView> m_ItemCardViewPrefab;
    Prefab<CardViewBase> m_CurrencyRewardCardPrefab;
    Ref<ZodePreviewController> _zodePreviewController;
    Ref<InventoryQualitySettingHandler> _inventoryQualitySettingHandler;
    Ref<TabGroup> m_InventoryTab;
    Ref<ScrollView> m_ScrollRect;
    Ref<ItemsSection> m_ItemsSection, m_ScrollsSection, m_TrinketSection, m_ResourceSection;
    LocalizedString m_ScrollsLabel, m_ResourcesLabel, m_TrinketsLabel;
    /// Rebuilt once the screen opens.
    std::vector<Ref<RectTransform>> m_LayoutRects;
    ItemSorter::Cards _itemCards;
    /// Those of the section built last.
    std::vector<Ref<CardViewBase>> _currencyCards;

public:
    ItemSorter m_ItemSorter;

private:
    Ref<ItemMergePanel> m_ItemMergePanel;
    ItemEquipmentSystem* _equipmentSystem = nullptr;
    /// Shown even at a balance of zero, as scrolls are.
    std::vector<Ref<Currency>> m_MustIncludeCurrencies;

public:
    Ref<Pelanor::WeaponSelectionPanel> m_WeaponSelectionPanel;
    bool IsInitialized = false;
    Event<> OnInitialize;
    Event<> OnBeforeUIClose;

private:
    static inline Ref<PlayerInventoryUI> _instance;
    OrderedMap<Ref<Currency>, Ref<CardViewBase>> _cardsShownAtZero;
    RoutineHandle _layoutRefresh;
};

} // namespace ItemInventorySystem::UI

using ItemInventorySystem::UI::PlayerInventoryUI;

} // namespace Pelanor

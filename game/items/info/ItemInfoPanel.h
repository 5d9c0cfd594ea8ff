#pragma once

#include "engine/audio/SoundName.h"
#include "framework/ui/UIPanel.h"
#include "game/data/rewards/IRewardData.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Engine {
class HorizontalLayout;
class Image;
class LayoutGroup;
class Text;
} // namespace Engine

namespace Pelanor {

namespace ItemInventorySystem {
class EquipSlotsPanel;
}
using ItemInventorySystem::EquipSlotsPanel;
class ItemCardView;
class ItemUpgradeEffects;
class RarityPerkItemSetup;
namespace Utilities {
class ToasterButton;
}
using Utilities::ToasterButton;

/// One item in detail, with the buttons that equip, upgrade and dismantle it. A preview has none of those.
class ItemInfoPanel : public UIPanel {
    ENGINE_TYPE(ItemInfoPanel, UIPanel)

public:
    static inline Ref<ItemInfoPanel> Instance;
    /// Just above the inventory. Screens here are layered on a larger scale, where 20 would draw the panel under it.
    static constexpr int OwnedItemSortingOrder = 120;

    void ShowItemInfo(OwnedItem item, bool isPreview, int sortingOrder);
    void ShowPreview(OwnedItem item, int sortingOrder) { ShowItemInfo(std::move(item), true, sortingOrder); }
    /// False for a reward that is no item.
    bool TryShowRewardPreview(std::shared_ptr<IRewardData> reward, Ref<RectTransform> tapped);
    /// False while it shows no item.
    bool TryRefreshUI();
    Sequence PlayHide() override;

    const OwnedItem& TargetItem() const { return m_TargetItem; }
    Ref<ItemData> TargetItemData() const { return m_TargetItem ? m_TargetItem->ItemDataReference : nullptr; }
    void ToggleCloseInteraction(bool canClose);
    /// A smaller popup over it would leave its ribbon peeking out above, so it steps aside meanwhile.
    void SetCovered(bool covered) { m_Panel->SetAlpha(covered ? 0 : 1); }
    Ref<Transform> GetEquipButtonTransform() const;
    void UpdateStatsWithUpgradeEffect() { UpdateStats(); }

private:
    void OnCreate() override;
    void Start() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    Routine RebuildStatLayout();
    Routine RebuildPricesLayout();

    void Init();
    void UpdateStats();
    void ShowNextUpgradeCost();
    void ShowWeaponDamage();
    void FitFrame();

    void OnEquipButtonClick();
    void OnUnequipButtonClick();
    void OnUpgradeButtonClick(ToasterButton& button, bool (ItemRuntimeData::*upgrade)());

    Ref<ItemCardView> m_ItemCard;
    Ref<Text> m_ItemName, m_ItemDescription;
    Ref<Text> m_UpgradeCostTextMeat, m_UpgradeCostTextScroll;
    Ref<Button> m_CloseButton;
    Ref<ToasterButton> m_EquipButton;
    Ref<Button> m_UnequipButton;
    Ref<ToasterButton> m_UpgradeButton, m_UpgradeMaxButton;
    Ref<Button> m_DismantleButton;
    /// None from the start of a hide.
    OwnedItem m_TargetItem;
    Ref<Image> m_StatIcon;
    Ref<Text> m_StatNameText, m_StatValueText;
    OptionalRef<HorizontalLayout> m_StatLayoutGroup;
    OptionalRef<HorizontalLayout> m_UpgradePricesLayoutGroup;
    Ref<RarityPerkItemSetup> m_RarityPerkItemSetup;
    Ref<Image> m_LevelSliderFillImage;
    Ref<ItemUpgradeEffects> m_UpgradeEffects;
    Ref<Text> m_LevelSliderText;
    LocalizedString m_LocalizedLevelText, MaxLevelReachedLabel, InsufficientCurrencyLabel;
    Ref<Image> m_RarityTag;
    Ref<Text> m_RarityText;
    SoundName m_UpgradeSfx;
    Ref<RectTransform> m_WeaponDamageBox;
    Ref<Image> m_WeaponDamageIcon;
    Ref<Text> m_WeaponDamageText;
    Ref<EquipSlotsPanel> _equipSlotsPanel;
    bool _playingUIAnimation = false;
    bool _isPreviewMode = false;

public:
    Event<> OnEquipItemPressed;
    /// The claws were full, so the chooser has opened.
    Event<> OnEquipWeaponItemPressed;
    Event<> OnUIOpened, OnUIBeforeClosed;

private:
    int _defaultCanvasSortingOrder = 0;
    /// The cream panel, and the prices and buttons at its foot that only an owned item has.
    OptionalRef<RectTransform> m_Frame, m_Footer;
    float _frameHeight = 0;
    RoutineHandle _statLayout, _pricesLayout;
};

} // namespace Pelanor

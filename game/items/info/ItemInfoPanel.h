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
    /// Just above the inventory.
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

    Event<> OnEquipItemPressed;
    /// The claws were full, so the chooser has opened.
    Event<> OnEquipWeaponItemPressed;
    Event<> OnUIOpened, OnUIBeforeClosed;

private:
    void OnCreate() override;
    void AfterShow() override;
    void BeforeHide() override;
    void AfterHide() override;
    Routine RebuildStatLayout();
    Routine RebuildPricesLayout();

    void Init();
    void UpdateStats();
    void UpdateButtons();
    void ShowNextUpgradeCost();
    void ShowWeaponDamage();
    void FitFrame();

    void OnEquipButtonClick();
    void OnUnequipButtonClick();
    void OnUpgradeButtonClick(ToasterButton& button, bool (ItemRuntimeData::*upgrade)());

    Ref<ItemCardView> m_ItemCard;
    Ref<Text> m_ItemName, m_ItemDescription, m_UpgradeCostTextMeat, m_UpgradeCostTextScroll;
    Ref<Button> m_CloseButton, m_UnequipButton, m_DismantleButton;
    Ref<ToasterButton> m_EquipButton, m_UpgradeButton, m_UpgradeMaxButton;
    Ref<Image> m_StatIcon, m_LevelSliderFillImage, m_RarityTag, m_WeaponDamageIcon;
    Ref<Text> m_StatNameText, m_StatValueText, m_LevelSliderText, m_RarityText, m_WeaponDamageText;
    Ref<RectTransform> m_WeaponDamageBox;
    OptionalRef<HorizontalLayout> m_StatLayoutGroup;
    OptionalRef<LayoutGroup> m_UpgradePricesLayoutGroup;
    /// The cream panel, and the prices and buttons at its foot that only an owned item has.
    OptionalRef<RectTransform> m_Frame, m_Footer;
    Ref<RarityPerkItemSetup> m_RarityPerkItemSetup;
    Ref<ItemUpgradeEffects> m_UpgradeEffects;
    LocalizedString m_LocalizedLevelText, MaxLevelReachedLabel, InsufficientCurrencyLabel;
    SoundName m_UpgradeSfx;

    /// None from the start of a hide.
    OwnedItem m_TargetItem;
    bool _isPreviewMode = false;
    bool _playingUIAnimation = false;
    int _defaultCanvasSortingOrder = 0;
    float _frameHeight = 0;
    RoutineHandle _statLayout, _pricesLayout;
};

} // namespace Pelanor

#pragma once

#include "engine/tween/Tween.h"
#include "game/chests/rewards/CardViewBase.h"
#include "game/data/currencies/Currency.h"
#include "game/items/inventory/ItemRuntimeData.h"

namespace Pelanor {

class ItemCardView;

struct ItemClickEventArgs {
    OwnedItem Item;
    Ref<ItemCardView> CardView;
};

/// The card of one owned item, wherever items are listed.
class ItemCardView : public CardViewBase, public IItemDataView {
    ENGINE_TYPE(ItemCardView, CardViewBase)

public:
    /// The inventory's card of the item, if it has one.
    static Ref<ItemCardView> Of(const OwnedItem& item) { return dynamic_cast<ItemCardView*>(item->View.Get()); }

    const OwnedItem& TargetItem() const { return _targetItem; }
    void SetTargetItem(OwnedItem item);
    /// Also makes this the card that the item refreshes.
    void SetTargetItemAndBind(OwnedItem item);
    void UpdateView() override;

    /// Shows the marker if the next upgrade is affordable, and tells whether it is.
    bool TryShowUpgradeIndicator();
    void ShowUpgradeIndicator(bool show);

    /// Greys the card out, and stops its taps.
    void LockView() { SetLocked(true); }
    void UnlockView() override { SetLocked(false); }
    void UpdateCurrencyVisual(RewardCardTier tier);
    Ref<SceneObject> GetSceneObject() const override { return Component::GetSceneObject(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick();
    void ShowItemInfo(const ItemClickEventArgs& click);
    void UpdateTags();
    void SetLocked(bool locked);

    // Fields keep the card's data order; the ones other views set are public.
    Ref<Image> m_BG;
    Ref<Image> m_ItemIcon;
    Ref<SceneObject> m_UpgradeIndicator;
    Ref<Image> m_TypeIndicatorBg;
    Ref<SceneObject> m_ItemTypeIndicator;
    Ref<Image> m_ItemTypeIcon;
    bool m_ShowEquippedTag = true;

public:
    bool m_DisableBestTag = false;
    bool m_ShowUpgradeIndicatorInThisView = false;

private:
    OptionalRef<SceneObject> m_EquippedTag;
    OwnedItem _targetItem;

public:
    OptionalRef<ShineEffect> m_CardShiny;

private:
    Ref<Button> m_Button;
    std::vector<Ref<ItemRarityBasedVisual>> m_ItemVisualsToUpdateBasedOnRarity;
    std::vector<Ref<RewardCardTierBasedVisual>> m_ItemCurrencyVisualsToUpdateBasedOnTier;
    Ref<SceneObject> m_NewIndicator;
    Ref<SceneObject> m_BestIndicator;

public:
    Event<const ItemClickEventArgs&> ItemClickedEvent;

private:
    Tween _upgradeTween;
};

} // namespace Pelanor

#pragma once

#include "game/objectives/tutorials/BaseUITutorial.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Pelanor {

class BottomBarStateController;

/// What the inventory's tutorials share: the way in through the bar's button, and the way to a card.
class ItemGridTutorial : public BaseUITutorial {
    ENGINE_TYPE(ItemGridTutorial, BaseUITutorial)

public:
    void Initialize(Ref<BottomBarStateController> inventoryButton);
    Ref<BottomBarStateController> InventoryButton() const { return m_InventoryButton; }

protected:
    /// The button's own hand, which restricts nothing.
    void ShowButtonHand(bool show);
    /// Holds the grid still from then on, until `AllowScrolling`: from the start, or once the scroll has arrived.
    void TryScrollToItem(Ref<RectTransform> card, Action then, bool holdFromStart = true);
    void MoveHandTo(Ref<Transform> target);
    void AllowScrolling();
    /// Each lesson names the grid's scroll view its own way.
    virtual Ref<ScrollView> ItemScrollView() const = 0;

    Ref<BottomBarStateController> m_InventoryButton;
    Ref<HandUIIndicator> _inventoryButtonUIHandIndicator;
    RoutineHandle _scrollCoroutine;

private:
    Routine Scroll(Ref<RectTransform> card, Action then, bool holdAfter);
};

} // namespace Pelanor

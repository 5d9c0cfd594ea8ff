/*
 * Brings a card into view and can hold the grid still so that a pointing hand stays on it. The
 * scroll runs as one routine, kept in _scrollCoroutine, and ends by calling back into the lesson.
 * The derived lesson supplies the scroll view.
 */
#include "game/items/tutorials/ItemGridTutorial.h"

#include "engine/content/Register.h"
#include "engine/ui/ScrollView.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/bottombar/BottomBarStateController.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

namespace Pelanor {

REGISTER(ItemGridTutorial);

void ItemGridTutorial::Initialize(Ref<BottomBarStateController> inventoryButton)
{
    m_InventoryButton = inventoryButton;
    _inventoryButtonUIHandIndicator = inventoryButton ? inventoryButton->GetHandIndicator() : nullptr;
}

void ItemGridTutorial::ShowButtonHand(bool show)
{
    const Ref<HandUIIndicator> hand = _inventoryButtonUIHandIndicator;
    if (hand && show)
        hand->ShowHand(HandPosition::Up);
    else if (hand)
        hand->InstantHideUI();
}

void ItemGridTutorial::TryScrollToItem(Ref<RectTransform> card, Action then, bool holdFromStart)
{
    // A new request replaces the scroll under way, whose callback then no longer runs.
    _scrollCoroutine.Stop();
    if (holdFromStart)
        ItemScrollView()->SetEnabled(false);
    _scrollCoroutine = StartBound(Scroll(card, std::move(then), !holdFromStart));
}

Routine ItemGridTutorial::Scroll(Ref<RectTransform> card, Action then, bool holdAfter)
{
    co_await Frames(3);
    // Without a card only the scroll is skipped; the hold and the callback still follow.
    if (card)
        co_await ScrollViewFocusFunctions::FocusOnItemRoutine(ItemScrollView(), card, 2);
    if (holdAfter)
        ItemScrollView()->SetEnabled(false);
    then();
}

void ItemGridTutorial::MoveHandTo(Ref<Transform> target)
{
    if (WorldUITutorialHandler::Instance && target)
        WorldUITutorialHandler::Instance->SetTutorialPositionFromScreenSpace(target);
}

void ItemGridTutorial::AllowScrolling()
{
    // Stopped first, since a scroll that holds on arrival would disable the grid again.
    _scrollCoroutine.Stop();
    ItemScrollView()->SetEnabled(true);
}

} // namespace Pelanor

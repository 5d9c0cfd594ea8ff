/*
 * Shows the station's slots in the world, with their chest models, timers and progress bars. Each
 * view is tied to one slot and redraws itself from that slot's events. The group ties views to
 * slots by position, lays out those that are bought, and shows a speech bubble when one of them
 * can be opened. Views must be initialized before the layout is built, because a view without a
 * slot is skipped.
 */
#include "game/chests/station/TreasureChestStationWorldSlots.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/chests/carrying/ChestModel.h"
#include "game/chests/slots/TreasureChestData.h"

#include <algorithm>

namespace Pelanor {

using enum TreasureChestSlotType;

REGISTER(TreasureChestWorldSlotView, m_InGameChestCarrierModelHandler, timerText, m_ProgressBarImage, m_VisualStates,
         m_OnStateChange);
REGISTER(TreasureChestStationWorldSlots, m_Slots, m_SpeechBubble, UpdateSpeechBubbleVisibility);

void TreasureChestWorldSlotView::Initialize(TreasureChestSlotData& slot)
{
    // A view moved to another slot leaves no handler behind on the one it had.
    if (_slotData && _slotData != &slot)
        UnbindEvents();
    _slotData = &slot;
    // Calling Initialize again with the same slot would otherwise add the handlers a second time.
    UnbindEvents();
    BindEvents();
    RefreshVisuals();
}

void TreasureChestWorldSlotView::BindEvents()
{
    _slotData->OnStateChanged.Subscribe(this, &TreasureChestWorldSlotView::RefreshVisuals);
    _slotData->OnTickUpdate.Subscribe(this, &TreasureChestWorldSlotView::UpdateTimerDisplay);
    _slotData->OnUnlockedSlot.Subscribe(this, &TreasureChestWorldSlotView::ShowSlotInWorld);
}

// Needs a slot; the callers make sure of that first.
void TreasureChestWorldSlotView::UnbindEvents()
{
    for (Event<>* event : {&_slotData->OnStateChanged, &_slotData->OnTickUpdate, &_slotData->OnUnlockedSlot})
        event->UnsubscribeAll(this);
}

// The order matters: the state's visual is shown first, and UpdateChestVisibility may then clear
// it again for a slot without a running or finished chest.
void TreasureChestWorldSlotView::RefreshVisuals()
{
    Chests::VisualState::Show(m_VisualStates, _slotData->State());
    UpdateChestVisibility();
    UpdateTimerDisplay();
    m_OnStateChange.Raise();
}

void TreasureChestWorldSlotView::UpdateChestVisibility()
{
    const Ref<TreasureChestData> chest = _slotData->TreasureChestData;
    if (IsOpenable() || _slotData->State() == InProgress)
        return m_InGameChestCarrierModelHandler->LoadProperChestModel(chest);
    // An empty slot shows no state at all.
    Chests::VisualState::Show(m_VisualStates, std::nullopt);
    // With no chest on record, every model is unloaded. Otherwise only that chest's model is, and
    // it is hidden if one is returned.
    if (!chest)
        m_InGameChestCarrierModelHandler->UnloadAllChests();
    else if (const Ref<ChestModel> model = m_InGameChestCarrierModelHandler->UnloadProperChestMode(chest))
        model->SetObjectActive(false);
}

void TreasureChestWorldSlotView::UpdateTimerDisplay()
{
    // The text is optional, but the progress bar is updated either way.
    if (timerText) {
        timerText->SetObjectActive(_slotData->State() == InProgress);
        UpdateTimerText();
    }
    UpdateProgressbar();
}

void TreasureChestWorldSlotView::UpdateProgressbar()
{
    // A duration of zero stands for a slot that is not counting, which leaves the bar empty and
    // avoids dividing by zero.
    const int64_t duration = _slotData->State() == InProgress ? _slotData->UnlockDuration().ticks : 0;
    float fill = 0;
    // With a duration of 1000 ticks and 250 remaining, the fill is 750 / 1000 = 0.75. The clamp
    // covers a remainder above the duration or below zero.
    if (duration >= 1)
        fill = std::clamp(static_cast<float>(duration - _slotData->RemainingTicks) / static_cast<float>(duration), 0.f,
                          1.f);
    m_ProgressBarImage->SetFillAmount(fill);
}

void TreasureChestWorldSlotView::OnDestroy()
{
    if (_slotData)
        UnbindEvents();
}

void TreasureChestStationWorldSlots::OnDataInitialized(std::vector<TreasureChestSlotData>& slots)
{
    // Stops at the shorter list: with four views and three slots, the fourth view gets no slot.
    for (int i = 0; i < std::min(Count(m_Slots), Count(slots)); ++i) {
        m_Slots[i]->Initialize(slots[i]);
        // Views start hidden because RebuildLayout only turns them on.
        m_Slots[i]->SetObjectActive(false);
    }
    RebuildLayout();
}

// Collects the views whose slot is bought. For Openable, Locked, UnlockedAndEmpty it keeps the
// first and third views, which get Index 0 and 1.
void TreasureChestStationWorldSlots::RebuildLayout()
{
    _visibleSlots.clear();
    for (const Ref<TreasureChestWorldSlotView>& view : m_Slots)
        if (const TreasureChestSlotData* slot = view->SlotData();
            slot && (slot->State() == Openable || slot->State() == InProgress || slot->State() == UnlockedAndEmpty))
            _visibleSlots.push_back(view);
    // With none laid out the bubble keeps its state.
    if (_visibleSlots.empty())
        return;
    for (int p = 0; p < Count(_visibleSlots); ++p) {
        _visibleSlots[p]->SetObjectActive(true);
        _visibleSlots[p]->Index = p;
        _visibleSlots[p]->RefreshVisuals();
    }
    UpdateSpeechBubbleVisibility();
}

// Takes the first free view in the list's order; null tells the station to leave the chest with
// the crab.
Ref<TreasureChestWorldSlotView> TreasureChestStationWorldSlots::GetFreeWorldSlotView() const
{
    for (const Ref<TreasureChestWorldSlotView>& view : m_Slots)
        if (view->SlotData() && view->SlotData()->IsAvailable())
            return view;
    return nullptr;
}

void TreasureChestStationWorldSlots::UpdateSpeechBubbleVisibility()
{
    // Looks only at the views gathered by the last RebuildLayout.
    m_SpeechBubble->SetActive(std::ranges::any_of(_visibleSlots, &TreasureChestWorldSlotView::IsOpenable));
}

} // namespace Pelanor

#include "game/chests/station/TreasureChestStationWorldSlots.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/chests/carrying/ChestModel.h"

#include <algorithm>

namespace Pelanor {

using enum TreasureChestSlotType;

REGISTER(TreasureChestWorldSlotView, m_InGameChestCarrierModelHandler, timerText, m_ProgressBarImage, m_VisualStates,
         m_OnStateChange);
REGISTER(TreasureChestStationWorldSlots, m_Slots, m_SpeechBubble, UpdateSpeechBubbleVisibility);

void TreasureChestWorldSlotView::Initialize(TreasureChestSlotData& slot)
{
    if (_slotData)
        for (Event<>* event : {&_slotData->OnStateChanged, &_slotData->OnTickUpdate, &_slotData->OnUnlockedSlot})
            event->UnsubscribeAll(this);
    _slotData = &slot;
    slot.OnStateChanged.Subscribe(this, &TreasureChestWorldSlotView::RefreshVisuals);
    slot.OnTickUpdate.Subscribe(this, &TreasureChestWorldSlotView::UpdateTimerDisplay);
    slot.OnUnlockedSlot.Subscribe(this, &TreasureChestWorldSlotView::ShowSlotInWorld);
    RefreshVisuals();
}

void TreasureChestWorldSlotView::RefreshVisuals()
{
    if (IsOpenable() || _slotData->State() == InProgress) {
        Chests::VisualState::Show(m_VisualStates, _slotData->State());
        m_InGameChestCarrierModelHandler->LoadProperChestModel(_slotData->TreasureChestData);
    } else {
        Chests::VisualState::Show(m_VisualStates, std::nullopt);
        m_InGameChestCarrierModelHandler->UnloadAllChests();
    }
    UpdateTimerDisplay();
    m_OnStateChange.Raise();
}

void TreasureChestWorldSlotView::UpdateTimerDisplay()
{
    const bool isRunning = _slotData->State() == InProgress;
    if (timerText) {
        timerText->SetObjectActive(isRunning);
        _slotData->SetRemainingTime(timerText);
    }
    const int64_t duration = isRunning ? _slotData->UnlockDuration().ticks : 0;
    float fill = 0;
    if (duration >= 1)
        fill = std::clamp(static_cast<float>(duration - _slotData->RemainingTicks) / static_cast<float>(duration), 0.f,
                          1.f);
    m_ProgressBarImage->SetFillAmount(fill);
}

void TreasureChestWorldSlotView::OnDestroy()
{
    if (_slotData)
        for (Event<>* event : {&_slotData->OnStateChanged, &_slotData->OnTickUpdate, &_slotData->OnUnlockedSlot})
            event->UnsubscribeAll(this);
}

void TreasureChestStationWorldSlots::OnDataInitialized(std::vector<TreasureChestSlotData>& slots)
{
    for (int i = 0; i < std::min(Count(m_Slots), Count(slots)); ++i) {
        m_Slots[i]->Initialize(slots[i]);
        m_Slots[i]->SetObjectActive(false);
    }
    RebuildLayout();
}

void TreasureChestStationWorldSlots::RebuildLayout()
{
    std::vector<Ref<TreasureChestWorldSlotView>> visible;
    for (const Ref<TreasureChestWorldSlotView>& view : m_Slots)
        if (const TreasureChestSlotData* slot = view->SlotData();
            slot && (slot->State() == Openable || slot->State() == InProgress || slot->State() == UnlockedAndEmpty))
            visible.push_back(view);
    // With none laid out the bubble keeps its state.
    if (visible.empty())
        return;
    _visibleSlots = visible;
    for (int p = 0; p < Count(visible); ++p) {
        visible[p]->SetObjectActive(true);
        visible[p]->Index = p;
        visible[p]->RefreshVisuals();
    }
    UpdateSpeechBubbleVisibility();
}

Ref<TreasureChestWorldSlotView> TreasureChestStationWorldSlots::GetFreeWorldSlotView() const
{
    for (const Ref<TreasureChestWorldSlotView>& view : m_Slots)
        if (view->SlotData() && view->SlotData()->IsAvailable())
            return view;
    return nullptr;
}

void TreasureChestStationWorldSlots::UpdateSpeechBubbleVisibility()
{
    m_SpeechBubble->SetActive(std::ranges::any_of(_visibleSlots, &TreasureChestWorldSlotView::IsOpenable));
}

} // namespace Pelanor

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
    const auto elapsed = static_cast<float>(duration - _slotData->RemainingTicks);
    m_ProgressBarImage->SetFillAmount(Math::InverseLerp(0, static_cast<float>(duration), elapsed));
}

void TreasureChestStationWorldSlots::OnDataInitialized(std::vector<TreasureChestSlotData>& slots)
{
    for (int i = 0; i < std::min(Count(m_Slots), Count(slots)); ++i)
        m_Slots[i]->Initialize(slots[i]);
    RebuildLayout();
}

void TreasureChestStationWorldSlots::RebuildLayout()
{
    int visible = 0;
    for (const Ref<TreasureChestWorldSlotView>& view : m_Slots) {
        const TreasureChestSlotData* slot = view->SlotData();
        const bool isOwned = slot && slot->State() != Unlockable && slot->State() != Locked;
        view->SetObjectActive(isOwned);
        if (!isOwned)
            continue;
        view->Index = visible++;
        view->RefreshVisuals();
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
    m_SpeechBubble->SetActive(std::ranges::any_of(m_Slots, &TreasureChestWorldSlotView::IsOpenable));
}

} // namespace Pelanor

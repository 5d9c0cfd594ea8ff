#pragma once

#include "game/chests/station/VisualState.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

class InGameChestCarrierModelHandler;

/// One slot of the station as it stands in the world: its chest and its timer.
class TreasureChestWorldSlotView : public Component {
    ENGINE_TYPE(TreasureChestWorldSlotView, Component)

public:
    void Initialize(TreasureChestSlotData& slot);
    void RefreshVisuals();
    void ForceRefreshVisuals() { RefreshVisuals(); }
    void ShowSlotInWorld() { SetObjectActive(true); }
    bool IsOpenable() const { return _slotData && _slotData->State() == TreasureChestSlotType::Openable; }

    TreasureChestSlotData* SlotData() const { return _slotData; }
    Ref<Pelanor::InGameChestCarrierModelHandler> InGameChestCarrierModelHandler() const
    {
        return m_InGameChestCarrierModelHandler;
    }

private:
    void OnDestroy() override;
    void BindEvents();
    void UnbindEvents();
    void UpdateChestVisibility();
    void UpdateTimerDisplay();
    void UpdateTimerText() { _slotData->SetRemainingTime(timerText); }
    void UpdateProgressbar();

    Ref<Pelanor::InGameChestCarrierModelHandler> m_InGameChestCarrierModelHandler;
    OptionalRef<Text> timerText;
    Ref<Image> m_ProgressBarImage;
    std::vector<Chests::VisualState> m_VisualStates;
    TreasureChestSlotData* _slotData = nullptr;
    Event<> m_OnStateChange;

public:
    /// Among the visible slots.
    int Index = 0;
};

/// Shows the slots that have been bought, and a bubble while a chest is ready.
class TreasureChestStationWorldSlots : public Component {
    ENGINE_TYPE(TreasureChestStationWorldSlots, Component)

public:
    void Initialize(std::vector<TreasureChestSlotData>& slots) { OnDataInitialized(slots); }
    void OnDataInitialized(std::vector<TreasureChestSlotData>& slots);
    void RebuildLayout();
    Ref<TreasureChestWorldSlotView> GetFreeWorldSlotView() const;
    void UpdateSpeechBubbleVisibility();

private:
    std::vector<Ref<TreasureChestWorldSlotView>> m_Slots;
    Ref<SceneObject> m_SpeechBubble;
    std::vector<Ref<TreasureChestWorldSlotView>> _visibleSlots;
};

} // namespace Pelanor

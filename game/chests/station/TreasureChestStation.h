/*
 * Declares the station that takes chests from the crab and the controller that zooms the camera
 * for it. The station keeps a view of the slot data, refreshes it each frame and answers questions
 * about it by searching for a state. Its events tell listeners when the crab arrives, when a chest
 * is placed and when the screen closes.
 */
#pragma once

#include "framework/utilities/TriggerEventLauncher.h"
#include "game/chests/slots/TreasureChestSlotData.h"

#include "game/data/keys/SaveSystemKeyFwd.h"
#include <span>

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Pelanor {

class ChestOpenerUI;
namespace Utilities {
class TimerCountdown;
}
using Utilities::TimerCountdown;
class TreasureChestStationWorldSlots;

/// Brings the camera closer while the crab deals with a structure.
class NPCZoomInController : public Component {
    ENGINE_TYPE(NPCZoomInController, Component)

public:
    void ZoomIn();
    void ZoomOut();

private:
    // Lets repeated calls in the same direction pass without touching the camera.
    bool _isZoomedIn = false;
};

/// Takes the chests that the crab brings, runs their timers, and opens the screen of its slots.
class TreasureChestStation : public Component {
    ENGINE_TYPE(TreasureChestStation, Component)

public:
    bool IsAnySlotInProgress() const { return FirstSlot(TreasureChestSlotType::InProgress) != nullptr; }
    bool IsAnySlotOpenable() const { return FirstSlot(TreasureChestSlotType::Openable) != nullptr; }

    /// As if the crab had arrived, but raises nothing.
    void ShowUI();
    void HideUI();
    // Closes and raises OnChestOpenerUIClosed without asking whether the crab is here; HideUI
    // makes that check first.
    void HideChestOpenerUI();
    // Does nothing while the screen is visible or animating.
    void DisplayChestOpenerUI();
    void SpawnBody();
    void ToggleTimerVisibility(bool visible);

    Ref<Transform> GetTriggerTransform() const { return m_TriggerEventLauncher->GetTransform(); }
    Ref<Transform> GetFocusCameraTransform() const { return m_FocusCameraTransform; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void TryInitializeStation();
    void SetStationActive(bool active);
    void SubscribeToSlotEvents();
    void UnsubscribeFromSlotEvents();
    void OnDataInitialized(std::vector<TreasureChestSlotData>& slots);
    void OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other);
    void OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other);
    void PlayerDropChestToSlot();
    void PlaceChest(Ref<TreasureChestData> chest);
    void AddWorldSlot();
    // The first match in slot order, or null.
    TreasureChestSlotData* FirstSlot(TreasureChestSlotType state) const;

    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<TreasureChestStationWorldSlots> m_TreasureChestStationWorldSlots;
    Ref<SceneObject> m_Body;
    // The saved flag that tells whether the station is unlocked.
    Ref<SaveSystemBoolKey> m_TreasureChestStationKey;
    // May be absent; the screen then opens and closes without a zoom.
    OptionalRef<NPCZoomInController> m_NPCZoomInController;
    Ref<Transform> m_FocusCameraTransform;
    Ref<ParticleSystem> m_ParticleSystem;
    Ref<TimerCountdown> m_TimerCountdown;

    // Not owned, and empty until the data arrives, so loops over it are harmless on a locked
    // station.
    std::span<TreasureChestSlotData> _slotDataReferences;
    /// Whether the crab is here.
    bool _isUIOpen = false;
    Ref<ChestOpenerUI> _chestOpenerUI;

public:
    // Raised on a real trigger entry, after ShowUI.
    Event<> OnReachedStation;
    // Raised when the chest reaches its slot, not when the crab lets go of it.
    Event<> OnChestDropped;
    Event<> OnChestOpenerUIClosed;
    static inline Ref<TreasureChestStation> Instance;
};

} // namespace Pelanor

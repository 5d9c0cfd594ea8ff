/*
 * Drives the chest station, from the crab's arrival to the opening of its screen. Entering the
 * trigger moves a carried chest to a free world slot, and once the model handler calls back,
 * PlaceChest assigns it to the slot data. The countdown's completion opens the screen, and leaving
 * the trigger closes it and moves the camera back. World slots, screen and station share one set
 * of slot data from ChestManager, which arrives only when the station is unlocked and the manager
 * is initialized.
 */
#include "game/chests/station/TreasureChestStation.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/controls/CameraController.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/carrying/ChestModel.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/chests/countdowns/TimerCountdown.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/station/ChestOpenerUI.h"
#include "game/chests/station/TreasureChestStationWorldSlots.h"
#include "game/data/keys/SaveSystemKey.h"

#include <algorithm>

namespace Pelanor {

REGISTER(NPCZoomInController);
REGISTER(TreasureChestStation, m_TriggerEventLauncher, m_TreasureChestStationWorldSlots, m_Body,
         m_TreasureChestStationKey, m_NPCZoomInController, m_FocusCameraTransform, m_ParticleSystem, m_TimerCountdown);

void NPCZoomInController::ZoomIn()
{
    // The exchange returns the old value, so only the first of several calls moves the camera.
    if (!std::exchange(_isZoomedIn, true))
        CameraController::Instance->ActiveGameplayCameraZoomed();
}

void NPCZoomInController::ZoomOut()
{
    // The close button and the crab's leaving can both ask for this; the second request finds the
    // flag cleared and does nothing.
    if (std::exchange(_isZoomedIn, false))
        CameraController::Instance->ActiveGameplayCamera();
}

void TreasureChestStation::OnCreate()
{
    Instance = this;
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &TreasureChestStation::OnTriggerEnterEvent);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &TreasureChestStation::OnTriggerExitEvent);
}

// Sets the body by the saved key. A station still locked here stays without slot data until
// SpawnBody tries again.
void TreasureChestStation::Start()
{
    m_FocusCameraTransform->SetObjectActive(false);
    m_Body->SetActive(m_TreasureChestStationKey->GetValue());
    TryInitializeStation();
    m_TimerCountdown->TimerCompleteEvent.Subscribe(this, &TreasureChestStation::DisplayChestOpenerUI);
}

// Called at the start and again by SpawnBody. While the key is false it switches the station off
// and asks for no data.
void TreasureChestStation::TryInitializeStation()
{
    const bool isUnlocked = m_TreasureChestStationKey->GetValue();
    SetStationActive(isUnlocked);
    if (!isUnlocked)
        return;
    // The manager may be ready before or after the station, and both ways end in
    // OnDataInitialized.
    if (ChestManager::Instance->IsInitialized)
        OnDataInitialized(ChestManager::Instance->TreasureChestSlots());
    else
        ChestManager::Instance->OnDataInitialized.Subscribe(this, &TreasureChestStation::OnDataInitialized);
}

void TreasureChestStation::OnDataInitialized(std::vector<TreasureChestSlotData>& slots)
{
    // The search includes inactive objects, since the screen may be hidden at this point.
    _chestOpenerUI = FindComponent<ChestOpenerUI>(Inactive::Include);
    // Must be set before SubscribeToSlotEvents, which walks this span.
    _slotDataReferences = slots;
    for (TreasureChestSlotData& slot : slots)
        slot.RegisterForFastForwardCallback();
    // Bound for the station's life, not only while the crab stands in it: the countdown also opens the screen after
    // an entry that a full-focus screen kept from counting, and a slot bought then must still offer the next one.
    SubscribeToSlotEvents();
    if (_chestOpenerUI)
        _chestOpenerUI->OnDataInitialized(slots);
    m_TreasureChestStationWorldSlots->OnDataInitialized(slots);
}

void TreasureChestStation::OnDestroy()
{
    if (ChestManager::Instance)
        ChestManager::Instance->OnDataInitialized.UnsubscribeAll(this);
    m_TimerCountdown->TimerCompleteEvent.UnsubscribeAll(this);
    // The slots come from the manager and not from the station, so handlers left on them could
    // point to a destroyed object.
    UnsubscribeFromSlotEvents();
}

// Without its trigger a locked station cannot be entered. The body is switched separately, by
// Start and SpawnBody.
void TreasureChestStation::SetStationActive(bool active)
{
    m_TreasureChestStationWorldSlots->SetObjectActive(active);
    m_TriggerEventLauncher->SetObjectActive(active);
}

void TreasureChestStation::SubscribeToSlotEvents()
{
    // Removing first keeps one handler on each slot even if the data is delivered again.
    UnsubscribeFromSlotEvents();
    for (TreasureChestSlotData& slot : _slotDataReferences)
        slot.OnUnlockedSlot.Subscribe(this, &TreasureChestStation::AddWorldSlot);
}

void TreasureChestStation::UnsubscribeFromSlotEvents()
{
    for (TreasureChestSlotData& slot : _slotDataReferences)
        slot.OnUnlockedSlot.UnsubscribeAll(this);
}

void TreasureChestStation::Update()
{
    // Refreshes the slots every frame, whether or not the screen is open. Before the data arrives
    // the span is empty and the loop does nothing.
    for (TreasureChestSlotData& slot : _slotDataReferences)
        slot.RefreshValues();
}

TreasureChestSlotData* TreasureChestStation::FirstSlot(TreasureChestSlotType state) const
{
    // Searches in slot order, using State() of each slot as the value to compare. The result
    // points into the shared data, and is null when no slot has that state.
    const auto slot = std::ranges::find(_slotDataReferences, state, &TreasureChestSlotData::State);
    return slot == _slotDataReferences.end() ? nullptr : &*slot;
}

void TreasureChestStation::OnTriggerEnterEvent(Ref<SceneObject>, Ref<Collider> other)
{
    // Other colliders are ignored, and so is the crab while a full-focus screen is open.
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag ||
        UINavigator::Instance->IsAnyFullFocusUIOpen())
        return;
    ShowUI();
    OnReachedStation.Raise();
}

void TreasureChestStation::OnTriggerExitEvent(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag == GameLayerTag::Instance->PlayerTag)
        HideUI();
}

void TreasureChestStation::ShowUI()
{
    _isUIOpen = true;
    PlayerDropChestToSlot();
}

void TreasureChestStation::HideUI()
{
    // Leaving without a counted entry closes nothing and raises no event.
    if (_isUIOpen)
        HideChestOpenerUI();
}

void TreasureChestStation::PlayerDropChestToSlot()
{
    const Ref<TreasureChestWorldSlotView> view = m_TreasureChestStationWorldSlots->GetFreeWorldSlotView();
    const Ref<PlayerChestCarrier> carrier = LevelController::Instance->PlayerEntity->PlayerChestCarrier();
    // Without a free slot the crab keeps its chest, which would otherwise be taken and never placed.
    if (!view || !carrier->IsCarryingChest())
        return;
    // Read before the animation starts and captured by value, so PlaceChest gets this chest
    // whatever the crab carries by then.
    const Ref<TreasureChestData> chest = carrier->GetPlayerChestData();
    view->InGameChestCarrierModelHandler()->LoadAndAnimateProperChestModel(
        chest, carrier->GetPlayerChestCarryTarget(chest), {this, [this, chest] { PlaceChest(chest); }});
}

// Runs as the callback of the drop animation, and looks for the empty slot only then.
void TreasureChestStation::PlaceChest(Ref<TreasureChestData> chest)
{
    if (TreasureChestSlotData* slot = FirstSlot(TreasureChestSlotType::UnlockedAndEmpty))
        slot->AssignChest(chest);
    OnChestDropped.Raise();
    AnalyticsController::SendTreasureChestEvent(chest->Name(), AnalyticsController::ChestStateEnum::Dropped, "_");
}

void TreasureChestStation::DisplayChestOpenerUI()
{
    // A countdown that completes while the screen is open or moving must not open it again.
    if (ChestOpenerUI::Instance->IsAnimating() || ChestOpenerUI::Instance->IsVisible())
        return;
    UINavigator::Instance->Open(UIViewId::ChestOpenerUI);
    if (m_NPCZoomInController)
        m_NPCZoomInController->ZoomIn();
}

void TreasureChestStation::HideChestOpenerUI()
{
    _isUIOpen = false;
    if (m_NPCZoomInController)
        m_NPCZoomInController->ZoomOut();
    UINavigator::Instance->Close(UIViewId::ChestOpenerUI);
    OnChestOpenerUIClosed.Raise();
}

// A purchase offers the next slot: UnlockedAndEmpty, Locked, Locked becomes UnlockedAndEmpty,
// Unlockable, Locked. With no Locked slot left, only the layout is rebuilt.
void TreasureChestStation::AddWorldSlot()
{
    if (TreasureChestSlotData* next = FirstSlot(TreasureChestSlotType::Locked))
        next->SetState(TreasureChestSlotType::Unlockable);
    m_TreasureChestStationWorldSlots->RebuildLayout();
}

void TreasureChestStation::SpawnBody()
{
    // Scaled to zero before it is activated, so the body is not seen at full size before the
    // tween.
    m_Body->GetTransform()->SetLocalScale(0);
    m_Body->SetActive(true);
    Tween::Scale(m_Body->GetTransform(), 1, 0.3f).SetEase(Ease::OutBack);
    m_ParticleSystem->Restart();
    // Reads the key again, so the key must already be true when SpawnBody is called, or the slots
    // and the trigger stay off.
    TryInitializeStation();
}

void TreasureChestStation::ToggleTimerVisibility(bool visible) { m_TimerCountdown->SetObjectActive(visible); }

} // namespace Pelanor

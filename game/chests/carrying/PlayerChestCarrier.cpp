/*
 * Keeps the one chest the player carries: its data, the model on the back and the backpack's flag
 * and events. The chest is held twice, in a member of this component and in a static that a later
 * instance reads in Start to take the load up again. Carry sets both together and Forget empties
 * both together. A chest leaves by being handed to a caller, accepted by a station slot or simply
 * cleared.
 */
#include "game/chests/carrying/PlayerChestCarrier.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "framework/save/SaveSystem.h"
#include "game/chests/carrying/ChestModel.h"
#include "game/chests/slots/TreasureChestData.h"
#include "game/chests/slots/TreasureChestSlotData.h"
#include "game/chests/station/TreasureChestStation.h"
#include "game/ui/camera/FocusCameraController.h"
#include "game/world/bases/PlayerBackpackSystem.h"

namespace Pelanor {

constexpr float StationFocusSeconds = 2;

REGISTER(PlayerChestCarrier, m_ChestModelHandler, m_ChestHolder, m_OpenerFocusTutorialMaxCount, m_PlayerBackpack);

void PlayerChestCarrier::Start()
{
    _currentCarriedNumber = SaveSystem::GetInt(ChestCarryCounterKey);
    RestoreCarriedChest();
}

void PlayerChestCarrier::RestoreCarriedChest()
{
    // Goes straight to Carry, so a restored chest is neither reported to analytics nor counted as
    // a newly collected one.
    if (_CarriedTreasureChestData && !IsCarryingChest())
        Carry(_CarriedTreasureChestData);
}

void PlayerChestCarrier::Carry(Ref<TreasureChestData> chest)
{
    m_TreasureChestData = _CarriedTreasureChestData = chest;
    m_ChestModelHandler->LoadProperChestModel(chest);
    m_PlayerBackpack->HasItemOnBack = true;
    m_PlayerBackpack->OnReceivedCallback.Raise();
}

void PlayerChestCarrier::AddChestToCarrier(Ref<TreasureChestData> chest)
{
    if (IsCarryingChest())
        return;
    ShowTheWayToTheStation();
    Carry(chest);
    AnalyticsController::SendTreasureChestEvent(chest->Name(), AnalyticsController::ChestStateEnum::Collected, "_");
}

void PlayerChestCarrier::ShowTheWayToTheStation()
{
    // With the default limit of 3, a saved count of 2 still turns the camera to the station and
    // becomes 3; after that the camera is left alone.
    if (_currentCarriedNumber >= m_OpenerFocusTutorialMaxCount)
        return;
    SaveSystem::SetInt(ChestCarryCounterKey, ++_currentCarriedNumber);
    if (TreasureChestStation::Instance)
        FocusCameraController::Focus(TreasureChestStation::Instance->GetFocusCameraTransform(), StationFocusSeconds);
}

bool PlayerChestCarrier::TryDropChest(Ref<TreasureChestData>& chest)
{
    // Copied out before Forget empties the member; it is null when the method returns false.
    chest = m_TreasureChestData;
    if (!chest)
        return false;
    if (const Ref<ChestModel> model = m_ChestModelHandler->UnloadProperChestMode(chest))
        model->SetObjectActive(false);
    Forget();
    return true;
}

Ref<TreasureChestData> PlayerChestCarrier::GetPlayerChestData()
{
    Ref<TreasureChestData> chest;
    TryDropChest(chest);
    return chest;
}

bool PlayerChestCarrier::TryAssignChestToStation(TreasureChestSlotData& slot)
{
    // An empty back never reaches the slot, and a slot that refuses leaves the chest where it is.
    if (!IsCarryingChest() || !slot.AssignChest(m_TreasureChestData))
        return false;
    ClearChestReference();
    return true;
}

void PlayerChestCarrier::ClearChestReference()
{
    // The chest's model goes too, which would otherwise ride on with nothing carried.
    if (const Ref<ChestModel> model = m_ChestModelHandler->UnloadProperChestMode(m_TreasureChestData))
        model->SetObjectActive(false);
    Forget();
}

void PlayerChestCarrier::Forget()
{
    m_TreasureChestData = _CarriedTreasureChestData = nullptr;
    // Lowered before the event, so that listeners already find the back empty.
    m_PlayerBackpack->HasItemOnBack = false;
    m_PlayerBackpack->OnDropCallback.Raise();
}

Ref<Transform> PlayerChestCarrier::GetChestTransform(Ref<TreasureChestData> chest) const
{
    return m_ChestModelHandler->GetModelTransformByData(chest);
}

Ref<Transform> PlayerChestCarrier::GetPlayerChestCarryTarget(Ref<TreasureChestData> chest) const
{
    const Ref<Transform> model = GetChestTransform(chest);
    return model ? model : m_ChestHolder;
}

} // namespace Pelanor

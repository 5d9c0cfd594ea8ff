#include "game/chests/spawning/ChestPickupHandler.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/chests/carrying/ChestModel.h"
#include "game/chests/carrying/PlayerChestCarrier.h"
#include "game/chests/slots/ChestManager.h"
#include "game/chests/spawning/ChestSpawner.h"
#include "game/chests/spawning/ChestTimer.h"
#include "game/world/bases/PlayerBackpackSystem.h"

#include <cmath>

namespace Pelanor {

REGISTER(ChestPickupHandler, m_ChestSpawner, m_ChestTimer, m_TriggerEventLauncher, m_ChestSlotMessage,
         m_PopupShowDuration, m_PopupShowEase, m_PopupHideEase, m_JumpDuration, m_JumpPower, m_JumpEase);

void ChestPickupHandler::Start()
{
    if (!m_ChestSpawner)
        m_ChestSpawner = GetComponent<ChestSpawner>();
    if (!m_ChestTimer)
        m_ChestTimer = GetComponentInChildren<ChestTimer>();
    if (m_ChestSlotMessage)
        m_ChestSlotMessage->SetObjectActive(false);

    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &ChestPickupHandler::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &ChestPickupHandler::OnLeft);
    m_ChestSpawner->OnChestSpawned.Subscribe(this, [this] {
        if (_isPlayerInTrigger)
            TryPickupChest();
    });
    LevelController::WhenGameplaySceneLoaded(
        {this, [this] { _playerChestCarrier = LevelController::Instance->PlayerEntity->PlayerChestCarrier(); }});
}

void ChestPickupHandler::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    OnPlayerEnterTrigger.Raise();
    _isPlayerInTrigger = true;
    TryPickupChest();
}

void ChestPickupHandler::OnLeft(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    _isPlayerInTrigger = false;
    HideNoSlotPopup();
}

bool ChestPickupHandler::PreventChestPickupChest() const
{
    if (!m_ChestSpawner->CurrentSpawnedChestData || !_playerChestCarrier || _jump.IsActive())
        return true;
    return _playerChestCarrier->IsCarryingChest() || !ChestManager::Instance->HasAvailableSlotInChestStation() ||
           LevelController::Instance->PlayerEntity->PlayerBackpack()->HasItemOnBack;
}

void ChestPickupHandler::TryPickupChest()
{
    if (!PreventChestPickupChest())
        HandleChestPickup();
    else if (m_ChestSpawner->CurrentSpawnedChestData && !ChestManager::Instance->HasAvailableSlotInChestStation())
        ShowNoSlotPopup();
    else
        HideNoSlotPopup();
}

void ChestPickupHandler::HandleChestPickup()
{
    HideNoSlotPopup();
    const Ref<Transform> model = m_ChestSpawner->SpawnedChest()->GetTransform();
    // It may still be popping in.
    Tween::CompleteOf(model);
    const Ref<Transform> holder = _playerChestCarrier->GetChestHolderTransform();
    const auto fly = [this, model, holder, position = model->Position(), rotation = model->Rotation(),
                      scale = model->WorldScale()](float t) {
        const Vec3 lift(0, std::sin(Math::Pi * t) * m_JumpPower, 0);
        model->SetPose(Math::Lerp(position, holder->Position(), t) + lift,
                       Math::Slerp(rotation, holder->Rotation(), t));
        model->SetLocalScale(Math::Lerp(scale, holder->WorldScale(), t));
    };
    _jump = Tween::Value(this, 0.f, 1, m_JumpDuration, fly)
                .SetEase(m_JumpEase)
                .OnComplete(this, &ChestPickupHandler::CompletePickup);
}

void ChestPickupHandler::CompletePickup()
{
    _playerChestCarrier->AddChestToCarrier(m_ChestSpawner->CurrentSpawnedChestData);
    m_ChestSpawner->ReturnCurrentChestToPool();
    m_ChestTimer->StartTimer();
}

void ChestPickupHandler::ShowNoSlotPopup()
{
    if (!m_ChestSlotMessage)
        return;
    _popupTween.Kill();
    m_ChestSlotMessage->SetObjectActive(true);
    _popupTween = Tween::Scale(m_ChestSlotMessage, 1, m_PopupShowDuration).From(0).SetEase(m_PopupShowEase);
}

void ChestPickupHandler::HideNoSlotPopup()
{
    if (!m_ChestSlotMessage || !m_ChestSlotMessage->IsActiveAndEnabled())
        return;
    _popupTween.Kill();
    _popupTween = Tween::Scale(m_ChestSlotMessage, 0, 0.2f).SetEase(m_PopupHideEase).OnComplete(this, [this] {
        m_ChestSlotMessage->SetObjectActive(false);
    });
}

} // namespace Pelanor

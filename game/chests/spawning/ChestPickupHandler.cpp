/*
 * Waits for the player in a spawner's trigger and flies the chest there onto the player's back.
 * Entering the trigger, or a spawn while the player stands in it, leads to TryPickupChest, which
 * starts the flight or else shows or hides the message about full slots. When the flight ends,
 * CompletePickup hands the chest to the carrier, empties the spawner and starts its respawn timer.
 * All handlers share one flight tween, so a running flight blocks the pickups of the others.
 */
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

void ChestPickupHandler::OnEnable()
{
    if (!m_ChestSpawner)
        m_ChestSpawner = GetComponent<ChestSpawner>();
    if (!m_ChestTimer)
        m_ChestTimer = GetComponentInChildren<ChestTimer>();
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &ChestPickupHandler::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &ChestPickupHandler::OnLeft);
    m_ChestSpawner->OnChestSpawned.Subscribe(this, &ChestPickupHandler::OnChestSpawned);
    InitPopupTweens();
    if (m_ChestSlotMessage) {
        m_ChestSlotMessage->SetLocalScale(0);
        m_ChestSlotMessage->SetObjectActive(false);
    }
}

void ChestPickupHandler::Start()
{
    // Until this callback has run the carrier is null and PreventChestPickupChest refuses every
    // pickup. It unsubscribes itself, so the carrier is looked up once.
    LevelController::WhenGameplaySceneLoaded({this, [this] {
                                                  LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
                                                  _playerChestCarrier =
                                                      LevelController::Instance->PlayerEntity->PlayerChestCarrier();
                                              }});
}

void ChestPickupHandler::OnDisable()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Unsubscribe(this, &ChestPickupHandler::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Unsubscribe(this, &ChestPickupHandler::OnLeft);
    m_ChestSpawner->OnChestSpawned.Unsubscribe(this, &ChestPickupHandler::OnChestSpawned);
    _popupShowTween.Kill();
    _popupHideTween.Kill();
}

void ChestPickupHandler::OnDestroy() { LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this); }

void ChestPickupHandler::InitPopupTweens()
{
    if (!m_ChestSlotMessage)
        return;
    _popupShowTween.Kill();
    _popupHideTween.Kill();
    // Both tweens are built paused and replayed with Restart. The hide tween switches the object
    // off only at its end, so that the shrinking can be seen.
    _popupShowTween = Tween::Scale(m_ChestSlotMessage, 1, m_PopupShowDuration).SetEase(m_PopupShowEase).Keep().Paused();
    _popupHideTween = Tween::Scale(m_ChestSlotMessage, 0, 0.2f)
                          .SetEase(m_PopupHideEase)
                          .OnComplete(this, [this] { m_ChestSlotMessage->SetObjectActive(false); })
                          .Keep()
                          .Paused();
}

void ChestPickupHandler::OnChestSpawned()
{
    // A chest shown under a waiting crab is taken at once.
    if (_isPlayerInTrigger)
        TryPickupChest();
}

void ChestPickupHandler::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (other->GetSceneObject()->Tag != GameLayerTag::Instance->PlayerTag)
        return;
    OnPlayerEnterTrigger.Raise();
    // Remembered so that a chest spawned later, while the player still stands here, is taken
    // through OnChestSpawned.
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
    // One jump at a time for all spawners: the back has room for one chest, and a chest in the air is not carried yet.
    if (!m_ChestSpawner->CurrentSpawnedChestData || !_playerChestCarrier || _jump.IsActive())
        return true;
    return _playerChestCarrier->IsCarryingChest() || !ChestManager::Instance->HasAvailableSlotInChestStation() ||
           LevelController::Instance->PlayerEntity->PlayerBackpack()->HasItemOnBack;
}

void ChestPickupHandler::TryPickupChest()
{
    // The message needs both a chest on the spawner and a station without an available slot. If a
    // slot is available and something else blocks the pickup, such as an item on the back, an old
    // message is hidden instead.
    if (!PreventChestPickupChest())
        HandleChestPickup();
    else if (m_ChestSpawner->CurrentSpawnedChestData && !ChestManager::Instance->HasAvailableSlotInChestStation())
        ShowNoSlotPopup();
    else
        HideNoSlotPopup();
}

void ChestPickupHandler::HandleChestPickup()
{
    if (!_playerChestCarrier)
        return;
    HideNoSlotPopup();
    const Ref<Transform> model = m_ChestSpawner->SpawnedChest()->GetTransform();
    // It may still be popping in, which would fight the jump over its scale.
    Tween::CompleteOf(model);
    const Ref<Transform> holder = _playerChestCarrier->GetChestHolderTransform();
    // The start pose is captured once, but the holder is read at every step, so the chest follows
    // a player who keeps walking. With a jump power of 2, an eased value of 0.5 puts the chest
    // halfway to the holder and raised by 2; at 1 the sine is back to 0 and the chest meets the
    // holder.
    const auto fly = [this, model, holder, start = model->Position(), rotation = model->Rotation(),
                      scale = model->WorldScale()](float t) {
        const float along = Math::Clamp01(t);
        const Vec3 arc(0, std::sin(Math::Pi * t) * m_JumpPower, 0);
        model->SetPose(start + (holder->Position() - start) * along + arc,
                       Math::Slerp(rotation, holder->Rotation(), t));
        model->SetLocalScale(scale + (holder->WorldScale() - scale) * along);
    };
    // The callback keeps its own reference to the chest data from take-off, so it does not depend
    // on what the spawner's field holds at landing.
    _jump = Tween::Value(this, 0.f, 1, m_JumpDuration, fly)
                .SetEase(m_JumpEase)
                .OnComplete(this, [this, chest = m_ChestSpawner->CurrentSpawnedChestData] { CompletePickup(chest); });
}

void ChestPickupHandler::CompletePickup(Ref<TreasureChestData> chest)
{
    // The timer starts only here, so the wait for the next chest counts from the landing and not
    // from the take-off. Emptying the spawner also hides the flown model, which until now was
    // still the spawner's own.
    _playerChestCarrier->AddChestToCarrier(chest);
    m_ChestSpawner->ReturnCurrentChestToPool();
    m_ChestTimer->StartTimer();
}

void ChestPickupHandler::ShowNoSlotPopup()
{
    if (!m_ChestSlotMessage)
        return;
    // A hide tween left running would end by switching off the popup that is about to be shown.
    if (_popupHideTween.IsPlaying())
        _popupHideTween.Pause();
    m_ChestSlotMessage->SetLocalScale(0);
    m_ChestSlotMessage->SetObjectActive(true);
    _popupShowTween.Restart();
}

void ChestPickupHandler::HideNoSlotPopup()
{
    if (!m_ChestSlotMessage || !m_ChestSlotMessage->GetSceneObject()->IsActiveSelf())
        return;
    if (_popupShowTween.IsPlaying())
        _popupShowTween.Pause();
    _popupHideTween.Restart();
}

} // namespace Pelanor

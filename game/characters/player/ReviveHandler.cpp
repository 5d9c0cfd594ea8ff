/*
 * Takes the crab from death back to play. Death hides the body and then picks one of three ways
 * on: the dungeon's own handling, the revive offer, or a timed respawn. The offer's two answers
 * and the timed respawn all end in `ResetPlayerState`, which undoes the hiding, refills health and
 * tells the listeners. The steps are joined by timers, so the crab stays dead and hidden between
 * them.
 */
#include "game/characters/player/ReviveHandler.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/levels/ZodeStartPositionSetter.h"
#include "game/characters/feedback/ParticleEffects.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/dungeons/DungeonManager.h"
#include "game/ui/camera/BossFocusController.h"
#include "game/world/cargo/CargoCapacityUI.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

namespace {

constexpr float RespawnDelay = 2;
/// Lets the crab arrive before it is shown.
constexpr float PlacementDelay = 0.1f;
constexpr float ReviveEffectSeconds = 2.15f;

} // namespace

REGISTER(ReviveHandler, m_PlayerEntity, m_BodyMesh, m_BaseCollider, m_CargoCapacityUI, m_CargoStorage,
         m_ReviveParticle);

void ReviveHandler::Start() { ParticleEffects::Hide(m_ReviveParticle); }

void ReviveHandler::HandlePostDeath()
{
    SetBodyPresent(false);
    m_PlayerEntity->ResetAllDamageStatusEffect();

    // The dungeon comes first: a death there never opens the revive offer from here. With no
    // `Offer` set, the revive counts as locked and the respawn follows after two seconds.
    if (LevelManager::Instance->IsInDungeon())
        DungeonManager::Instance->ReportPlayerDied();
    else if (IsReviveUnlocked())
        Offer->ShowRevivePanel();
    else
        CallAfter(RespawnDelay, &ReviveHandler::RespawnPlayer);
}

void ReviveHandler::RespawnPlayer()
{
    // On the way from `HandlePostDeath` the body is hidden and the agent is off, so the crab is
    // moved unseen and its agent comes back on only at the new place.
    LevelController::Instance->GetComponent<ZodeStartPositionSetter>()->SetPlayerPosition();
    CallAfter(PlacementDelay, [this] { ResetPlayerState(false, 1); });

    m_CargoCapacityUI->ClearAllCargoItem();
    m_CargoStorage->ClearStorage(IsReviveUnlocked());
    if (BossFocusController::Instance)
        BossFocusController::Instance->StopBossIntroMusic();
}

void ReviveHandler::RevivePlayerInPlace(float invincibilityDuration, float healthPercentage)
{
    m_ReviveParticle->SetObjectActive(true);
    m_ReviveParticle->Restart();
    // The lambda runs after this method has returned, so it holds copies of both arguments.
    // Invincibility comes after the reset, once the crab is alive again; a duration of zero or
    // less grants none.
    CallAfter(ReviveEffectSeconds, [=, this] {
        ResetPlayerState(true, healthPercentage);
        if (invincibilityDuration > 0)
            m_PlayerEntity->Health()->SetInvincibleForDuration(invincibilityDuration);
    });
}

void ReviveHandler::ResetPlayerState(bool revived, float healthPercentage)
{
    m_PlayerEntity->SetAsDead(false);
    SetBodyPresent(true);
    const auto maxHealth = static_cast<float>(m_PlayerEntity->m_PlayerRuntimeData->m_MaxHealth);
    // The percentage is a fraction: 0.5 of a maximum of 250 gives a target of 125, and the 1
    // passed by a respawn means full health. The event follows, so its listeners find the crab
    // alive and its body present.
    m_PlayerEntity->Health()->IncreaseHealthToTarget(Numbers::RoundToInt(maxHealth * healthPercentage));
    OnPlayerRespawn.Raise(revived);
}

void ReviveHandler::SetBodyPresent(bool present)
{
    // The body goes after its collider and comes back before it.
    if (present)
        m_BodyMesh->SetActive(true);
    m_BaseCollider->SetEnabled(present);
    if (!present)
        m_BodyMesh->SetActive(false);
    m_PlayerEntity->m_Agent->SetEnabled(present);
}

} // namespace Pelanor

#include "game/world/bases/PlayerHealingZone.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/upgrades/StructureInfoSo.h"

namespace Pelanor {

REGISTER(PlayerHealingZone, m_TriggerEventLauncher, m_StructureInfo, m_HealthGenerationSpeed);

void PlayerHealingZone::Start()
{
    BaseRing::Start();
    _player = LevelController::Instance->PlayerEntity;
    _health = _player->Health();
    _feedbacks = _player->m_ZodeFeedbacks;
    _player->DeathEvent.Subscribe(this, [this] { SetPlayerInside(false); });
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &PlayerHealingZone::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &PlayerHealingZone::OnExited);
}

void PlayerHealingZone::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (!IsPlayer(*other))
        return;
    SetPlayerInside(true);
    _player->ResetAllDamageStatusEffect();
}

void PlayerHealingZone::OnExited(Ref<SceneObject>, Ref<Collider> other)
{
    if (IsPlayer(*other))
        SetPlayerInside(false);
}

void PlayerHealingZone::SetPlayerInside(bool inside)
{
    _playerInsideTrigger = inside;
    _feedbacks->ToggleHealthParticle(inside);
    SetRingLit(inside);
}

void PlayerHealingZone::Update()
{
    BaseRing::Update();
    _accumulatedHealth = _playerInsideTrigger ? _accumulatedHealth + Time::Delta() * m_HealthGenerationSpeed : 0;
    const int whole = Numbers::FloorToInt(_accumulatedHealth);
    if (whole < 1)
        return;
    _health->IncreaseHealth(whole);
    _accumulatedHealth -= static_cast<float>(whole);
}

} // namespace Pelanor

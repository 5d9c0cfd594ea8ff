/*
 * Heals the player while it stands in a circle and shows this by a ring colour and particles. The
 * trigger launcher's enter and exit events, and the player's death, all go through
 * SetPlayerInside, which keeps flag, particles and target colour in step. Update then fades the
 * ring and pays out health from that flag.
 */
#include "game/world/bases/PlayerHealingZone.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/feedback/ZodeFeedbacks.h"
#include "game/characters/health/HealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/upgrades/StructureInfoSo.h"
#include "game/world/bases/BaseRing.h"

namespace Pelanor {

REGISTER(PlayerHealingZone, m_TriggerEventLauncher, m_StructureInfo, m_HealthGenerationSpeed, m_NormalColor, m_InColor,
         m_DashedLine);

void PlayerHealingZone::Start()
{
    _player = LevelController::Instance->PlayerEntity;
    _health = _player->Health();
    _feedbacks = _player->m_ZodeFeedbacks;
    // Death ends the stay at once, without waiting for an exit event.
    _player->DeathEvent.Subscribe(this, [this] { SetPlayerInside(false); });
    _renderer = BaseRing::FindRenderer(*m_DashedLine);
    _targetColor = m_NormalColor;
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &PlayerHealingZone::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &PlayerHealingZone::OnExited);
    BaseRing::StartRotation(m_DashedLine);
}

void PlayerHealingZone::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (!BaseRing::IsPlayer(*other))
        return;
    SetPlayerInside(true);
    // Done once per entry; effects caught while standing inside are not cured by Update.
    _player->ResetAllDamageStatusEffect();
}

void PlayerHealingZone::OnExited(Ref<SceneObject>, Ref<Collider> other)
{
    if (BaseRing::IsPlayer(*other))
        SetPlayerInside(false);
}

void PlayerHealingZone::SetPlayerInside(bool inside)
{
    _playerInsideTrigger = inside;
    _feedbacks->ToggleHealthParticle(inside);
    _targetColor = inside ? m_InColor : m_NormalColor;
}

void PlayerHealingZone::Update()
{
    BaseRing::FadeTowards(*_renderer, _targetColor);
    // Collects fractions, since health is paid out in whole points. At 5 points a second and
    // frames of 0.1 s the sum goes 0.5, then 1.0, which heals 1 and leaves 0. Outside the circle
    // any remainder is dropped.
    _accumulatedHealth = _playerInsideTrigger ? _accumulatedHealth + Time::Delta() * m_HealthGenerationSpeed : 0;
    const int whole = Numbers::FloorToInt(_accumulatedHealth);
    if (whole < 1)
        return;
    _health->IncreaseHealth(whole);
    _accumulatedHealth -= static_cast<float>(whole);
}

} // namespace Pelanor

/*
 * Casts a ray down through the crab each frame, sorts the hits into water and ground, and decides
 * from the depth between them whether the crab is in water. ClassifySurface only records the
 * finding through SetWater; ApplySwimming then compares it with the previous state and updates
 * trails, animator and listeners on a change. Respawning goes through the same two steps.
 */
#include "game/characters/movement/PlayerLocomotion.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/characters/health/InflictedDamageStatusEffect.h"
#include "game/characters/model/PlayerModel.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/characters/player/ReviveHandler.h"

namespace Pelanor::Characters::Player {

namespace {

/// Of the surfaces under the crab, the nearest that count.
constexpr int MaxHits = 10;

} // namespace

REGISTER(PlayerLocomotion, m_WaterLevel, OnEnteredWater, OnLeftWater);

void PlayerLocomotion::Start()
{
    _playerEntity = GetComponent<PlayerEntity>();
    const Ref<PlayerModel> model = GetComponent<PlayerModelHandler>()->CurrentModel;
    m_WaterTrail = model->WaterTrail;
    m_Animator = model->Animator;
    _playerEntity->ReviveHandler()->OnPlayerRespawn.Subscribe(this, &PlayerLocomotion::OnPlayerRespawn);
    // ApplySwimming reacts only to changes, so the first state has to be shown here.
    ShowSwimming();
}

void PlayerLocomotion::Update()
{
    ClassifySurface();
    ApplySwimming();
}

void PlayerLocomotion::ClassifySurface()
{
    const GameLayerTag& layers = *GameLayerTag::Instance;
    const float height = _playerEntity->m_Agent->Height;
    // Runs from one agent height above the crab to one below: at y = 5 and a height of 2, from 7
    // down to 3.
    const Ray down{GetTransform()->Position() + Math::Up * height, Math::Down};
    Physics::RaycastAll(_hits, down, height * 2, layers.GroundWaterLayerMask());
    if (Count(_hits) > MaxHits)
        _hits.resize(MaxHits);
    // With nothing below, the last surface and swimming state stay as they are.
    if (_hits.empty())
        return;

    _waterHit.reset();
    _groundHit.reset();
    for (const RaycastHit& hit : _hits) {
        std::optional<RaycastHit>& nearest = hit.collider->HasTag(layers.WaterTag) ? _waterHit : _groundHit;
        if (!nearest || hit.distance <= nearest->distance)
            nearest = hit;
    }
    const std::optional<RaycastHit>& water = _waterHit;
    const std::optional<RaycastHit>& ground = _groundHit;

    const bool single = _hits.size() == 1;
    // At least one hit exists here, so without ground there must be water and the dereference is
    // valid.
    if (!ground) {
        SetWater(water->collider->GetSceneObject(), single ? "Only 1 hit, Water" : "Multiple Hits, Water only");
        return;
    }

    // Ground above the water gives a negative depth and counts as ground. At the default level, a
    // depth of 0.05 is shore and 0.2 is water.
    const float depth = water ? water->point.y - ground->point.y : 0;
    if (depth <= 0.01f)
        SetWater({}, single ? "Only 1 hit, Ground" : "Multiple Hits, Ground");
    else if (depth > m_WaterLevel)
        SetWater(water->collider->GetSceneObject(), "Multiple Hits, Water");
    else
        _debugText = "Multiple Hits, Shore";
}

// The text is kept only as a view, so callers have to pass literals or text that outlives it.
void PlayerLocomotion::SetWater(Ref<SceneObject> water, std::string_view debugText)
{
    IsInWater = static_cast<bool>(water);
    CurrentSwimWater = water;
    _debugText = debugText;
}

void PlayerLocomotion::ApplySwimming()
{
    if (IsInWater)
        _playerEntity->InflictedDamageStatusEffect->RemoveStatusEffect(HealthComponent::DamageType::Fire);
    // The exchange stores the new state before ShowSwimming reads it, and returns the old one for
    // the comparison.
    if (std::exchange(IsSwimming, IsInWater) != IsInWater) {
        ShowSwimming();
        (IsSwimming ? OnEnteredWater : OnLeftWater).Raise();
    }
    // Compared apart from IsSwimming, so crossing straight from one body of water into another is
    // reported too.
    if (std::exchange(_notifiedSwimWater, CurrentSwimWater) != CurrentSwimWater)
        OnSwimmingActivated.Raise(CurrentSwimWater);
}

void PlayerLocomotion::ShowSwimming()
{
    for (const Ref<TrailRenderer>& trail : m_WaterTrail)
        trail->SetEnabled(IsSwimming);
    m_Animator->SetBool("IsSwimming", IsSwimming);
}

void PlayerLocomotion::OnPlayerRespawn()
{
    _playerEntity->m_Agent->BaseOffset = 0;
    SetWater({}, {});
    ApplySwimming();
}

Vec3 PlayerLocomotion::GetPlayerSurfacePos() const
{
    return GetTransform()->Position() + Math::Up * (IsSwimming ? 0.3f : 0.0f);
}

} // namespace Pelanor::Characters::Player

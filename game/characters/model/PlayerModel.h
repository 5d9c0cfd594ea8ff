#pragma once

#include "game/Prelude.h"

namespace Engine {
class Animator;
class LegsAnimator;
class ParticleSystem;
class Renderer;
class TrailRenderer;
} // namespace Engine

namespace Pelanor {

namespace Characters::Player {

/// The parts of the crab's model that other components need.
class PlayerModel : public Component {
    ENGINE_TYPE(PlayerModel, Component)

public:
    Ref<Engine::Renderer> Renderer;
    Ref<Engine::Animator> Animator;
    Ref<Transform> Pelvis;
    OptionalRef<ParticleSystem> HitParticle;
    std::vector<Ref<TrailRenderer>> WaterTrail;
    Ref<Transform> LeftClawWeaponHolder;
    Ref<Transform> RightClawWeaponHolder;
    OptionalRef<Engine::LegsAnimator> LegsAnimator;

private:
    void Start() override;
};

} // namespace Characters::Player

using Characters::Player::PlayerModel;

} // namespace Pelanor

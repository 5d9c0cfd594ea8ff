#pragma once

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace Engine {
class Animator;
class NavAgent;
class TrailRenderer;
} // namespace Engine

namespace Pelanor {

class PlayerEntity;

namespace Characters::Player {

/// Finds out what the crab stands on, and makes it swim in water.
class PlayerLocomotion : public Component {
    ENGINE_TYPE(PlayerLocomotion, Component)

public:
    /// Where pickups and rewards fly to.
    Vec3 GetPlayerSurfacePos() const;

private:
    void Start() override;
    void Update() override;
    void ClassifySurface();
    void SetWater(Ref<SceneObject> water, std::string_view debugText);
    void ApplySwimming();
    void ShowSwimming();
    void OnPlayerRespawn();

    /// The current model's, on while swimming.
    std::vector<Ref<TrailRenderer>> m_WaterTrail;
    Ref<Engine::Animator> m_Animator;

public:
    bool IsInWater = false;

private:
    /// Water shallower than this is shore, where the crab goes on walking or swimming as it was.
    float m_WaterLevel = 0.1f;

public:
    bool IsSwimming = false;
    Ref<SceneObject> CurrentSwimWater;
    /// With the body of water that it entered, or with none when it left the water.
    Event<Ref<SceneObject>> OnSwimmingActivated;
    // For content's splashes and dust
    Event<> OnEnteredWater;
    Event<> OnLeftWater;

private:
    Ref<PlayerEntity> _playerEntity;
    Ref<SceneObject> _notifiedSwimWater;
    std::vector<RaycastHit> _hits;
    /// The nearest of each kind in the last cast that hit more than once.
    std::optional<RaycastHit> _waterHit;
    std::optional<RaycastHit> _groundHit;
    std::string_view _debugText;
};

} // namespace Characters::Player

using Characters::Player::PlayerLocomotion;

} // namespace Pelanor

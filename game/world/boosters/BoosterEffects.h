#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatFwd.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
class TrailRenderer;
} // namespace Engine

namespace Pelanor {
class PlayerEntity;
namespace StatBoosters {
class StatBooster;
} // namespace StatBoosters
using StatBoosters::StatBooster;
} // namespace Pelanor

namespace Pelanor::StatBoosters {

/// Shows on the crab that one stat is boosted.
class BoosterEffect : public Component {
    ENGINE_TYPE(BoosterEffect, Component)

public:
    void StartEffect() { PlayBoosterEffect(); }
    void StopEffect() { StopBoosterEffect(); }

    Ref<UpgradableStatSo> Stat;

protected:
    virtual void PlayBoosterEffect() = 0;
    virtual void StopBoosterEffect() = 0;

private:
    void Start() override { StopEffect(); }
};

class AttackDamageBoosterEffect : public BoosterEffect {
    ENGINE_TYPE(AttackDamageBoosterEffect, BoosterEffect)

protected:
    void PlayBoosterEffect() override;
    void StopBoosterEffect() override;

private:
    std::vector<Ref<ParticleSystem>> m_Particles;
};

class SpeedBoosterEffect : public BoosterEffect {
    ENGINE_TYPE(SpeedBoosterEffect, BoosterEffect)

protected:
    void PlayBoosterEffect() override;
    void StopBoosterEffect() override;

private:
    Ref<ParticleSystem> m_Particle;
    std::vector<Ref<TrailRenderer>> m_SpeedTrail;
};

/// Widens the cargo bar.
class StorageBoosterEffect : public BoosterEffect {
    ENGINE_TYPE(StorageBoosterEffect, BoosterEffect)

protected:
    void PlayBoosterEffect() override;
    void StopBoosterEffect() override;

private:
    void Start() override;

    Ref<RectTransform> m_StorageSliderRect;
    float m_IncreasedWidthMultiplier = 1.5f;
    Vec2 _initialSize{0};
    Tween _resize;
};

/// Plays the effects beside it for as long as their boosters are active.
class PlayerBoosterEffectController : public Component {
    ENGINE_TYPE(PlayerBoosterEffectController, Component)

public:
    void PlayDesireBoosterEffect(Ref<StatBooster> booster);
    void StopDesireBoosterEffect(Ref<StatBooster> booster);
    /// After the crab comes back, in place or not.
    void ActivateAvailableBoostersEffect(bool isRevive);

private:
    void Start() override;
    // Listens again when switched back on; a crab object turned off and on would otherwise show no later boost.
    void OnEnable() override { ListenToBoosters(); }
    void OnDisable() override;
    void ListenToBoosters();
    Ref<BoosterEffect> EffectOf(const StatBooster& booster) const;

    std::vector<Ref<BoosterEffect>> _boosterEffects;
    Ref<PlayerEntity> _playerEntity;
};

} // namespace Pelanor::StatBoosters

namespace Pelanor {
using StatBoosters::AttackDamageBoosterEffect;
using StatBoosters::BoosterEffect;
using StatBoosters::PlayerBoosterEffectController;
using StatBoosters::SpeedBoosterEffect;
using StatBoosters::StorageBoosterEffect;
} // namespace Pelanor

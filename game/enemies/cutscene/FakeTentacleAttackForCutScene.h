#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class TailAnimator;
}

namespace Pelanor {

/// A cut scene's tentacle: it watches the crab and slams at it on cue, harmlessly.
class FakeTentacleAttackForCutScene : public Component {
    ENGINE_TYPE(FakeTentacleAttackForCutScene, Component)

public:
    /// Refused during a slam, and for three seconds after one began.
    void Attack();
    Ref<Transform> PlayerTransform() const { return m_Player; }

private:
    void OnEnable() override;
    void OnDisable() override { _attackSequence.Kill(); }
    void Update() override;
    void PlacePoints();
    void Strike();

    Ref<TailAnimator> m_TailAnimator;
    Ref<Transform> m_Parent;
    Ref<Transform> m_IkTarget;
    Ref<Transform> m_Player;
    // The tip rests at p1, winds up to p2 and strikes at p3. The last three are the times between them.
    float m_DelayAfterReachingP_3 = 1;
    float P2Offset = 2;
    float P3Offset = 2;
    float P1_P2 = 1;
    float P2_P3 = 1;
    float P3_P1 = 1;

    float _attackTime = 0;
    float _targetWavingRange = 0;
    bool _isAttacking = false;
    Vec3 _p1, _p2, _p3;
    Vec3 _IkToSelf, _SelfToPlayer;
    Tween _path;
    Tween _attackSequence;
};

} // namespace Pelanor

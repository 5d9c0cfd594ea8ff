#pragma once

#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

/// Pauses, walks home, and settles into the pose that it was spawned in.
class EnemyGoBackState : public EnemyBaseGoBackState {
    ENGINE_TYPE(EnemyGoBackState, EnemyBaseGoBackState)

public:
    bool CanTransitionTo() override { return m_CanGoBackToInitialPosition; }
    bool ShouldExitNow() override { return !m_CanGoBackToInitialPosition || HasCompletedGoingBack(); }
    bool HasCompletedGoingBack() const { return _phase == Phase::Home; }

protected:
    enum class Phase { Away, Waiting, Walking, Settling, Home };

    void Enter() override;
    void Update() override;
    void Exit() override;
    void StartGoingBack();
    void StartFinalPositionAdjustment();

    bool m_CanGoBackToInitialPosition = true;
    Vec2 m_RestDurationRange{1, 3};

    Phase _phase = Phase::Away;
    float _restTimer = 0;
};

} // namespace Pelanor

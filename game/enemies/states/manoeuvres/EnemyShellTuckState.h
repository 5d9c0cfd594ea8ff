#pragma once

#include "game/enemies/states/EnemyState.h"

namespace Pelanor {

namespace Characters::Enemy::FSM::States {

/// Spins in its shell for a moment, where nothing can hurt it.
class EnemyShellTuckState : public EnemyState {
    ENGINE_TYPE(EnemyShellTuckState, EnemyState)

public:
    bool IsAlertedState() const override { return true; }
    void Initialize(EnemyContext& context) override;

protected:
    void Enter() override;
    void Exit() override { SetTucked(false); }

public:
    bool CanTransitionTo() override { return m_EnableShellTuck && TimeSinceExit() >= m_ShellTuckCooldown; }
    bool ShouldExitNow() override { return TimeSinceEnter() >= m_ShellTuckDuration; }

private:
    void SetTucked(bool tucked) const;

    bool m_EnableShellTuck = true;
    float m_ShellTuckCooldown = 5;
    float m_ShellTuckDuration = 1;
    std::string m_SpinParameter = "Spin";

    /// The parameter as it stood at set-up.
    std::string _spinParameterHash;
};

} // namespace Characters::Enemy::FSM::States

using Characters::Enemy::FSM::States::EnemyShellTuckState;

} // namespace Pelanor

#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

#include <optional>

namespace Pelanor {

/// Hops a model to a pose in the world, or back to its parent's origin.
class ModelJumpController : public Component {
    ENGINE_TYPE(ModelJumpController, Component)

public:
    /// What is left out is the controller's own.
    struct Arc {
        std::optional<float> power, duration;
        std::optional<int> jumps;
    };

    void JumpToTarget(Vec3 position, Quat rotation, const Arc& arc = {}, Action onComplete = {});
    void JumpToTarget(Ref<Transform> target, const Arc& arc = {}, Action onComplete = {});
    void JumpToPosition(Vec3 position, const Arc& arc = {}, Action onComplete = {});
    void JumpToOrigin(Action onComplete = {});
    void StopJump() { jumpSequence.Kill(); }
    bool IsJumping() const { return jumpSequence.IsActive(); }
    /// Takes the current scale as the one that `JumpToOrigin` restores.
    void UpdateInitialLocalTransform() { initialScale = GetTransform()->LocalScale(); }

    Event<> OnJumpStart;
    Event<> OnJumpComplete;

private:
    Sequence BeginJump();

    float jumpDuration = 1;
    float jumpPower = 2;
    int numJumps = 1;
    Ease jumpEase = Ease::OutQuad;
    Vec3 initialScale{1};

    Sequence jumpSequence;
};

} // namespace Pelanor

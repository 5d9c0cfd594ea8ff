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
    void JumpToTarget(Vec3 position, Quat rotation, std::optional<float> power = {}, std::optional<float> duration = {},
                      std::optional<int> jumps = {}, Action onComplete = {});
    void JumpToTarget(Ref<Transform> target, std::optional<float> power = {}, std::optional<float> duration = {},
                      std::optional<int> jumps = {}, Action onComplete = {});
    void JumpToPosition(Vec3 position, std::optional<float> power = {}, std::optional<float> duration = {},
                        std::optional<int> jumps = {}, Action onComplete = {});
    void JumpToOrigin(Action onComplete = {});
    /// A jump cut short puts the object back under the parent it left, where it stands now, so that a chest stopped
    /// mid-air is not left loose at the scene's root.
    void StopJump();
    bool IsJumping() const { return jumpSequence.IsActive(); }
    /// Takes the current scale as the one that `JumpToOrigin` restores.
    void UpdateInitialLocalTransform() { initialScale = GetTransform()->LocalScale(); }

private:
    Sequence BeginJump();
    void OnDestroy() override { jumpSequence.Kill(); }
    void Reattach();

    float jumpDuration = 1;
    float jumpPower = 2;
    int numJumps = 1;
    Ease jumpEase = Ease::OutQuad;
    Vec3 initialScale{1};

public:
    Event<> OnJumpStart;
    Event<> OnJumpComplete;

private:
    Sequence jumpSequence;
    OptionalRef<Transform> _jumpParent;
    bool _detached = false;
};

} // namespace Pelanor

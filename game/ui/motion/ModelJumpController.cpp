/*
 * Runs one jump at a time as a tween sequence. Each new jump goes through BeginJump, which first
 * ends the running one and puts the model back under its parent. Jumps to a world pose detach the
 * model for the flight and reattach it at the end, while the jump home stays under the parent
 * throughout.
 */
#include "game/ui/motion/ModelJumpController.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(ModelJumpController, jumpDuration, jumpPower, numJumps, jumpEase, initialScale);

void ModelJumpController::StopJump()
{
    jumpSequence.Kill();
    Reattach();
}

void ModelJumpController::Reattach()
{
    // The exchange clears the flag, so a second call moves nothing; without a parent the model
    // stays where it is.
    if (std::exchange(_detached, false) && _jumpParent)
        GetTransform()->SetParent(_jumpParent);
    _jumpParent = nullptr;
}

Sequence ModelJumpController::BeginJump()
{
    StopJump();
    OnJumpStart.Raise();
    return jumpSequence = Sequence::Create(this);
}

void ModelJumpController::JumpToTarget(Vec3 position, Quat rotation, std::optional<float> power,
                                       std::optional<float> duration, std::optional<int> jumps, Action onComplete)
{
    // Must come before the parent is read: a model still in flight has none until this puts it
    // back.
    const Sequence jump = BeginJump();
    const Ref<Transform> model = GetTransform();
    _jumpParent = model->Parent();
    _detached = true;
    const float seconds = duration.value_or(jumpDuration);
    model->SetParent(nullptr);
    jump.Append(Tween::Jump(model, position, power.value_or(jumpPower), jumps.value_or(numJumps), seconds)
                    .SetEase(jumpEase))
        .Join(Tween::Rotate(model, rotation, seconds).SetEase(jumpEase))
        .OnComplete(this, [this, onComplete] {
            // Listeners then find the model under its parent again.
            Reattach();
            OnJumpComplete.Raise();
            onComplete();
        });
}

void ModelJumpController::JumpToTarget(Ref<Transform> target, std::optional<float> power, std::optional<float> duration,
                                       std::optional<int> jumps, Action onComplete)
{
    // The pose is read once, so a target that moves later is not followed.
    JumpToTarget(target->Position(), target->Rotation(), power, duration, jumps, onComplete);
}

void ModelJumpController::JumpToPosition(Vec3 position, std::optional<float> power, std::optional<float> duration,
                                         std::optional<int> jumps, Action onComplete)
{
    JumpToTarget(position, GetTransform()->Rotation(), power, duration, jumps, onComplete);
}

void ModelJumpController::JumpToOrigin(Action onComplete)
{
    const Ref<Transform> model = GetTransform();
    // BeginJump has ended any detached flight by now, so the local zero below is that of the right
    // parent.
    BeginJump()
        .Append(Tween::LocalJump(model, Vec3(0), jumpPower, numJumps, jumpDuration).SetEase(jumpEase))
        .Join(Tween::LocalRotate(model, Vec3(0), jumpDuration).SetEase(jumpEase))
        .Join(Tween::Scale(model, initialScale, jumpDuration).SetEase(jumpEase))
        .OnComplete(this, [this, model, onComplete] {
            model->SetLocalPosition(Vec3(0));
            model->SetLocalEuler(Vec3(0));
            model->SetLocalScale(initialScale);
            OnJumpComplete.Raise();
            onComplete();
        });
}

} // namespace Pelanor

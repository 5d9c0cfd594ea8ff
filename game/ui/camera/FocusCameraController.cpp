/*
 * Moves the view to one or more targets and back, with the joystick off meanwhile. Each Focus
 * starts with Begin, which cancels the running sequence, then appends its timed steps to the new
 * one. A single target needs only the focus camera. For several, a temporary camera holds the old
 * view while the focus camera is moved to the next place.
 */
#include "game/ui/camera/FocusCameraController.h"

#include "engine/content/Register.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/boot/controls/JoystickController.h"

namespace Pelanor {

namespace {

// The leading camera of the pair gets 1000 and the waiting one 100; at 0 both give up the view.
constexpr int Live = 1000, Standby = 100;

void CopyPose(Ref<Transform> from, Ref<VirtualCamera> to)
{
    if (from)
        to->GetTransform()->SetPose(from->Position(), from->Rotation());
}

} // namespace

REGISTER(FocusCameraController, m_BlendingSetting, m_VirtualCamera, m_TemporaryVirtualCamera);

void FocusCameraController::OnCreate()
{
    Instance = this;
    for (const CameraBlendSettings::Blend& blend : m_BlendingSetting->CustomBlends) {
        if (blend.from == m_VirtualCamera->Name())
            _inDuration = blend.time;
        if (blend.to == m_VirtualCamera->Name())
            _outDuration = blend.time;
    }
}

// An exact blend from the focus camera to the target sets both times and ends the search.
// Otherwise each time comes from the first blend that matches its own side: with focus to other at
// 2 and other to target at 1, in is 2 and out is 1.
void FocusCameraController::CameraBlendsDuration(std::string_view targetName)
{
    std::optional<float> in, out;
    for (const CameraBlendSettings::Blend& blend : m_BlendingSetting->CustomBlends) {
        const bool fromFocus = blend.from == m_VirtualCamera->Name();
        const bool toTarget = blend.to == targetName;
        if (fromFocus && (toTarget || !in))
            in = blend.time;
        if (toTarget && (fromFocus || !out))
            out = blend.time;
        if (fromFocus && toTarget)
            break;
    }
    // With no match the time is 0, which also clears what the previous focus left.
    _inDuration = in.value_or(0);
    _outDuration = out.value_or(0);
}

Sequence FocusCameraController::Begin(Ref<Transform> lastTarget, Action onComplete)
{
    CameraBlendsDuration(lastTarget->Name());
    if (JoystickController::Instance)
        JoystickController::Instance->DisableJoyStick();
    // The old sequence goes first, or its pending callbacks would keep switching priorities under
    // the new one.
    _tween.Kill();
    // A focus over several places cut short would leave its hand-over camera live.
    m_TemporaryVirtualCamera->SetPriority(0);
    _isActive = true;
    _tween = Sequence::Create(this).OnComplete(this, [this, onComplete] {
        _isActive = false;
        if (JoystickController::Instance)
            JoystickController::Instance->EnableJoyStick();
        // Runs last, so that a new focus started from here does not have its joystick lock undone.
        onComplete();
    });
    return _tween;
}

void FocusCameraController::Focus(Ref<Transform> target, float stayTime, Action onComplete, Action onFocus)
{
    FocusCameraController& self = *Instance;
    const Sequence sequence = self.Begin(target, onComplete);
    CopyPose(target, self.m_VirtualCamera);
    self.m_VirtualCamera->SetPriority(Live);
    // With in 1, stay 2 and out 0.5, onFocus runs at 1 second, the camera lets go at 3 and
    // onComplete follows at 3.5.
    sequence.AppendInterval(self._inDuration)
        .AppendCallback(onFocus)
        .AppendInterval(stayTime)
        .AppendCallback(&self, [&self] { self.m_VirtualCamera->SetPriority(0); })
        .AppendInterval(self._outDuration);
}

void FocusCameraController::Focus(const std::vector<Ref<Transform>>& targets, float stayTime, Action onComplete,
                                  const std::vector<Action>& onFocus)
{
    // Nothing to visit, so the joystick and cameras stay untouched.
    if (targets.empty())
        return onComplete();
    FocusCameraController& self = *Instance;
    const Sequence sequence = self.Begin(targets.back(), onComplete);
    // The first hand-over holds the present view, not wherever the last focus ended.
    if (const Ref<VirtualCamera> leader = VirtualCamera::Leader())
        CopyPose(leader->GetTransform(), self.m_VirtualCamera);
    // onFocus may be shorter than targets; the remaining visits get an empty action.
    for (int i = 0; i < Count(targets); ++i)
        self.AppendVisit(targets[i], stayTime, InRange(onFocus, i) ? onFocus[i] : Action());
    sequence.AppendCallback(&self, &FocusCameraController::HoldView)
        .AppendInterval(self._outDuration)
        .AppendCallback(&self, [&self] { self.SetPriorities(0, 0); });
}

// Each visit takes 0.1 + in + stay: with in 1 and stay 2, the second one starts at 3.1 seconds.
void FocusCameraController::AppendVisit(Ref<Transform> target, float stayTime, const Action& onFocus)
{
    _tween
        .AppendCallback(this,
                        [this, target] {
                            // The temporary camera must take over the view before the focus camera
                            // jumps to the target, or the jump would be seen.
                            HoldView();
                            CopyPose(target, m_VirtualCamera);
                        })
        .AppendInterval(0.1f)
        .AppendCallback(this, [this] { SetPriorities(Live, Standby); })
        .AppendInterval(_inDuration)
        .AppendCallback(onFocus)
        .AppendInterval(stayTime);
}

void FocusCameraController::HoldView()
{
    // The pose is copied before the priorities change, so the temporary camera takes over from the
    // same spot.
    CopyPose(m_VirtualCamera->GetTransform(), m_TemporaryVirtualCamera);
    SetPriorities(Standby, Live);
}

void FocusCameraController::SetPriorities(int focus, int temporary)
{
    m_VirtualCamera->SetPriority(focus);
    m_TemporaryVirtualCamera->SetPriority(temporary);
}

} // namespace Pelanor

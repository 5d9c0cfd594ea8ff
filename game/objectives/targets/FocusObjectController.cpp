/*
 * Takes over the view with a dedicated camera by raising its priority, and gives it back by
 * dropping the priority to zero. The priority is also the only record of whether a focus is
 * running, so the other methods keep no flag. A timed focus is a coroutine around the same two
 * steps, with the joystick optionally disabled for its length.
 */
#include "game/objectives/targets/FocusObjectController.h"

#include "engine/content/Register.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "game/boot/controls/JoystickController.h"

namespace Pelanor {

namespace {
// IsFocusing compares for equality with this value, so a focus must set exactly this priority.
constexpr int HeldPriority = 10000;
}

REGISTER(FocusObjectController, m_FocusCamera, m_BlockInputOnFocus, m_JoystickCanvas);

void FocusObjectController::Start()
{
    // A focus asked for before this first frame (a tutorial's, at load) must not be cut off.
    if (!IsFocusing())
        m_FocusCamera->SetObjectActive(false);
}

bool FocusObjectController::IsFocusing() const { return m_FocusCamera->Priority() == HeldPriority; }

void FocusObjectController::FocusObject(Ref<Transform> target)
{
    // Nothing to look at: the camera would leave the crab for nowhere.
    if (!target)
        return;
    m_FocusCamera->SetObjectActive(true);
    m_FocusCamera->Follow = target;
    m_FocusCamera->LookAt = target;
    // Follow and LookAt must already hold the new target here, or the snap would work from the old
    // one.
    m_FocusCamera->Snap();
    m_FocusCamera->SetPriority(HeldPriority);
    SetJoystickShown(false);
}

void FocusObjectController::Reset()
{
    m_FocusCamera->Follow = nullptr;
    m_FocusCamera->LookAt = nullptr;
    m_FocusCamera->SetPriority(0);
    SetJoystickShown(true);
}

void FocusObjectController::FocusObjectAndGetBack(Ref<Transform> target, float seconds, bool disableJoystick,
                                                  Action onComplete)
{
    StartBound(FocusFor(target, seconds, disableJoystick, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine still uses them after the wait. With a
// null target the camera stays put, but the wait, the reset and the completion calls still happen.
Routine FocusObjectController::FocusFor(Ref<Transform> target, float seconds, bool disableJoystick, Action onComplete)
{
    FocusObject(target);
    if (disableJoystick)
        JoystickController::Instance->DisableJoyStick();
    co_await Seconds(seconds);
    Reset();
    if (disableJoystick)
        JoystickController::Instance->EnableJoyStick();
    // Raised after Reset, so listeners find the focus already released; the caller's own callback
    // comes last.
    OnCompleteFocus.Raise();
    onComplete();
}

void FocusObjectController::SetJoystickShown(bool shown)
{
    // Applies to showing as well as hiding: without the flag or the canvas, a focus leaves the
    // canvas alone.
    if (m_BlockInputOnFocus && m_JoystickCanvas)
        m_JoystickCanvas->SetEnabled(shown);
}

} // namespace Pelanor

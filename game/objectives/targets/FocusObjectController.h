#pragma once

#include "game/Prelude.h"

namespace Engine {
class Canvas;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem {

/// Swings the camera over to something and back, for every feature.
class FocusObjectController : public Component {
    ENGINE_TYPE(FocusObjectController, Component)

public:
    /// Holds the camera there until `Reset`.
    void FocusObject(Ref<Transform> target);
    void Reset();
    /// Of two that overlap, the first to end releases the camera.
    void FocusObjectAndGetBack(Ref<Transform> target, float seconds, bool disableJoystick = false,
                               Action onComplete = {});
    bool IsFocusing() const;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void OnDestroy() override
    {
        if (Instance == this)
            Instance = nullptr;
        OnCompleteFocus.Clear();
    }
    Routine FocusFor(Ref<Transform> target, float seconds, bool disableJoystick, Action onComplete);
    void SetJoystickShown(bool shown);

    Ref<VirtualCamera> m_FocusCamera;
    bool m_BlockInputOnFocus = false;
    OptionalRef<Canvas> m_JoystickCanvas;

public:
    static inline Ref<FocusObjectController> Instance;
    /// After every timed focus.
    static inline Event<> OnCompleteFocus;
};

} // namespace ObjectiveSystem
using ObjectiveSystem::FocusObjectController;

} // namespace Pelanor

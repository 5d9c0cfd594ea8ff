#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CameraBlendSettings;
class VirtualCamera;
} // namespace Engine

namespace Pelanor {

/// Takes the camera to one place, or several in turn, and gives it back. A target is the pose for the camera itself.
/// A new focus replaces a running one, whose callbacks never run.
class FocusCameraController : public Component {
    ENGINE_TYPE(FocusCameraController, Component)

public:
    static void Focus(Ref<Transform> target, float stayTime, Action onComplete = {}, Action onFocus = {});
    static void Focus(const std::vector<Ref<Transform>>& targets, float stayTime, Action onComplete = {},
                      const std::vector<Action>& onFocus = {});
    static bool IsActive() { return Instance && Instance->_isActive; }
    /// The blend times to and back from that target, taken from the custom blends for the next focus.
    void CameraBlendsDuration(std::string_view targetName);

    static inline Ref<FocusCameraController> Instance;

private:
    void OnCreate() override;

    Sequence Begin(Ref<Transform> lastTarget, Action onComplete);
    void AppendVisit(Ref<Transform> target, float stayTime, const Action& onFocus);
    void HoldView();
    void SetPriorities(int focus, int temporary);

    Ref<CameraBlendSettings> m_BlendingSetting;
    Ref<VirtualCamera> m_VirtualCamera;
    /// Holds the view while the focus camera moves on to the next place.
    Ref<VirtualCamera> m_TemporaryVirtualCamera;

    float _inDuration = 0, _outDuration = 0;
    Sequence _tween;
    bool _isActive = false;
};

} // namespace Pelanor

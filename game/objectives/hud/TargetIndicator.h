#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

/// An arrow that floats beside the crab, on the side of a far target, and tells the distance.
class TargetIndicator : public Component {
    ENGINE_TYPE(TargetIndicator, Component)

public:
    void SetTarget(Ref<Transform> target) { m_TargetTransform = target; }
    Ref<Transform> GetCurrentTarget() const { return m_TargetTransform; }
    /// Now, and again a second later.
    void Pop();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// How far out the marker stands: further than the markers placed before it that point almost the same way, so
    /// that their distances never print over each other.
    float ClearRadius(Vec3 player) const;
    bool ShowsSign() const;
    void ShowDistance(float distance);
    void Punch();

    Ref<Text> m_DistanceText;
    float m_InitialDistance = 3;
    float m_NearTargetDistance = 8;
    Ref<SceneObject> m_Indicator;
    OptionalRef<Transform> m_TargetTransform;
    float m_PopDuration = 0.4f;
    float m_PopScale = 1;
    int m_PopVibration = 3;
    float m_HeightOffset = 0;
    float m_FollowSharpness = 20;

public:
    /// It is about to appear.
    Event<> OnGotVisible;

private:
    float _shownDistance = 0;
    Vec3 _direction{0};
    /// Where the marker is headed, on the ground.
    Vec3 _spot{0};
    Vec3 _restingScale{1};
    RoutineHandle _delayedPop;
};

} // namespace Pelanor

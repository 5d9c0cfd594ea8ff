#pragma once

#include "engine/animation/PoseOverride.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A push on the pelvis that springs back.
struct PelvisImpulse {
    Vec3 offset{0, -0.12f, 0};
    float duration = 0.4f;

    FIELDS(offset, duration)
};

/// Steps rigid legs in time with the way its object really moves and turns, and keeps their feet on the ground while
/// clips bob the pelvis. The ground is the pelvis's parent. Disabled, it leaves the legs to the clips.
class LegsAnimator : public Component {
    ENGINE_TYPE(LegsAnimator, Component)

public:
    /// From 0, no influence, to 1.
    float Blend = 1;

    void AddImpulse(const PelvisImpulse& impulse, float strength = 1, float durationFactor = 1);
    Vec3 FootPosition(int leg) const;

private:
    struct Leg {
        PoseOverride<Quat> rotation;
        PoseOverride<Vec3> scale;
    };

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Validate(Problems& problems) const override;

    void MeasureMotion(float seconds);
    void MovePelvis(float seconds);
    void PoseLegs(float blend);
    Vec3 FootOf(const Transform& leg) const;
    Vec3 StepOffset(Vec3 foot, bool offBeat) const;

    Ref<Transform> m_Pelvis;
    /// Children of the pelvis. Neighbours in this list step on opposite beats.
    std::vector<Ref<Transform>> m_Legs;
    /// The tip of a right leg, in the leg's own space; the left ones are its mirror image.
    Vec3 m_Foot{0.4f, -0.3f, 0};
    float m_Stride = 0.3f;
    float m_Lift = 0.12f;
    /// Steps a second. Above it the feet slide, as faster steps would only flicker.
    float m_MaxRate = 5.5f;

    std::vector<Leg> m_LegPoses;
    PoseOverride<Vec3> m_PelvisPosition;
    Mat4 m_PelvisRest{1};
    Vec3 m_LastPosition;
    Vec3 m_LastForward;
    /// In the ground's space; the turn is in radians a second.
    Vec3 m_Velocity;
    float m_Turn = 0;
    float m_Phase = 0;
    PelvisImpulse m_Impulse;
    float m_ImpulseProgress = 1;
};

} // namespace Engine

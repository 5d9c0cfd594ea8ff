/*
 * Each late update measures how the object moved, shifts the pelvis by any running impulse, and
 * then turns and stretches the legs so that the feet follow a step cycle. The order matters: the
 * legs are solved against the pelvis where it has just been put, with the velocity and phase just
 * measured. The overrides hand back the clip's own values each frame, so that one frame's result
 * does not pile onto the next.
 */
#include "engine/animation/LegsAnimator.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace Engine {

REGISTER(LegsAnimator, m_Pelvis, m_Legs, m_Foot, m_Stride, m_Lift, m_MaxRate, Blend);

namespace {

/// Anything faster is a teleport.
constexpr float FastestWalk = 60;
/// The foot speed at which steps reach their full size.
constexpr float FullStrideSpeed = 0.6f;
constexpr float Responsiveness = 14;
constexpr float MaxStretch = 0.25f;

} // namespace

void LegsAnimator::OnCreate()
{
    // Kept from creation on: PoseLegs places the feet by this matrix, so that later movement of
    // the pelvis does not carry them along.
    m_PelvisRest = Math::Trs(m_Pelvis->LocalPosition(), m_Pelvis->LocalRotation(), m_Pelvis->LocalScale());
    m_LegPoses.resize(m_Legs.size());
}

void LegsAnimator::OnEnable()
{
    // Forgets where the object was, so that movement while disabled does not count as one huge
    // step.
    m_LastPosition = GetTransform()->Position();
    m_LastForward = GetTransform()->Forward();
    m_Velocity = Math::Zero;
    m_Turn = 0;
}

void LegsAnimator::LateUpdate()
{
    // A paused frame would divide by zero in the measurement, but still needs its pose.
    if (Time::Delta() > 0)
        MeasureMotion(Time::Delta());
    MovePelvis(Time::Delta());
    PoseLegs(Math::Clamp01(Blend));
}

void LegsAnimator::OnDisable()
{
    if (IsBeingDestroyed())
        return;
    // Ends the push first; otherwise MovePelvis(0) would write its current offset once more. A
    // blend of 0 then gives the legs back the clip's pose.
    m_ImpulseProgress = 1;
    MovePelvis(0);
    PoseLegs(0);
}

void LegsAnimator::Validate(Problems& problems) const
{
    for (const Ref<Transform>& leg : m_Legs)
        if (leg && leg->Parent() != m_Pelvis)
            problems.Error("the leg '{}' must be a child of the pelvis", leg->Name());
}

void LegsAnimator::AddImpulse(const PelvisImpulse& impulse, float strength, float durationFactor)
{
    // A new push replaces the running one. Without a duration it counts as finished, which spares
    // MovePelvis a division by zero.
    m_Impulse = {impulse.offset * strength, impulse.duration * durationFactor};
    m_ImpulseProgress = m_Impulse.duration > 0 ? 0 : 1;
}

Vec3 LegsAnimator::FootPosition(int leg) const { return m_Legs.at(leg)->TransformPoint(FootOf(*m_Legs.at(leg))); }

Vec3 LegsAnimator::FootOf(const Transform& leg) const
{
    return {m_Foot.x * Math::Sign(leg.LocalPosition().x), m_Foot.y, m_Foot.z};
}

void LegsAnimator::MeasureMotion(float seconds)
{
    const Transform& body = *GetTransform();
    // Speeds are measured in the object's own size, so that a large model does not step faster
    // than a small one; the floor keeps the division finite.
    const float size = std::max(body.WorldScale().x, 0.01f);
    Vec3 velocity = Math::Flat(body.InverseTransformDirection(body.Position() - m_LastPosition)) / (seconds * size);
    if (Math::Length(velocity) > FastestWalk)
        velocity = Math::Zero;
    const float turn = Math::SignedAngle(m_LastForward, body.Forward(), Math::Up) * Math::Deg2Rad / seconds;
    m_LastPosition = body.Position();
    m_LastForward = body.Forward();

    // Does not depend on the frame rate: at 60 frames a second, each frame closes 1 - exp(-14 /
    // 60), about 21 percent, of the gap.
    const float follow = 1 - std::exp(-Responsiveness * seconds);
    m_Velocity = Math::Lerp(m_Velocity, velocity, follow);
    m_Turn = Math::Lerp(m_Turn, turn, follow);

    // A foot is planted for half of the cycle, and covers one stride in that time.
    const float footSpeed = Math::Length(m_Velocity) + std::abs(m_Turn) * Math::Length(Math::Flat(m_Foot));
    // With a stride of 0.3, a foot speed of 0.6 gives one cycle a second, and the cap of 5.5 is
    // reached at 3.3.
    m_Phase = Math::Repeat(m_Phase + std::min(footSpeed / (2 * m_Stride), m_MaxRate) * seconds, 1);
}

void LegsAnimator::MovePelvis(float seconds)
{
    Vec3 position = m_PelvisPosition.Base(m_Pelvis->LocalPosition());
    if (m_ImpulseProgress < 1) {
        m_ImpulseProgress = std::min(1.0f, m_ImpulseProgress + seconds / m_Impulse.duration);
        const float fade = 1 - m_ImpulseProgress;
        // Out to about the full offset, then back with a small overshoot.
        position += m_Impulse.offset * (1.6f * fade * fade * std::sin(m_ImpulseProgress * 2 * Math::Pi));
    }
    m_Pelvis->SetLocalPosition(m_PelvisPosition.Write(position));
}

Vec3 LegsAnimator::StepOffset(Vec3 foot, bool offBeat) const
{
    // Turning on the spot moves each foot along a circle, so feet on opposite sides step in
    // opposite directions.
    const Vec3 velocity = m_Velocity + Math::Cross(Math::Up * m_Turn, Math::Flat(foot));
    const float size = Math::Clamp01(Math::Length(velocity) / FullStrideSpeed);
    const Vec3 stride = Math::Normalize(velocity) * (m_Stride * size);
    const float phase = Math::Repeat(m_Phase + (offBeat ? 0.5f : 0), 1) * 2;
    // Planted: the foot goes back from half a stride ahead to half a stride behind, as fast as the
    // body advances. The swing below starts where this ends, so the foot does not jump.
    if (phase < 1)
        return stride * (0.5f - phase);
    const float swing = phase - 1;
    return stride * Math::SmoothStep(-0.5f, 0.5f, swing) + Math::Up * (m_Lift * size * std::sin(swing * Math::Pi));
}

void LegsAnimator::PoseLegs(float blend)
{
    const Vec3 pelvisScale = glm::max(m_Pelvis->LocalScale(), Vec3(0.01f));
    const Quat toPelvis = Math::Inverse(m_Pelvis->LocalRotation());
    for (std::size_t i = 0; i < m_LegPoses.size(); ++i) {
        Transform& leg = *m_Legs[i];
        Leg& pose = m_LegPoses[i];
        const Quat rotation = pose.rotation.Base(leg.LocalRotation());
        const Vec3 scale = pose.scale.Base(leg.LocalScale());
        const Vec3 reach = rotation * (scale * FootOf(leg));

        Vec3 foot = Math::TransformPoint(m_PelvisRest, leg.LocalPosition() + reach);
        foot += StepOffset(foot, i % 2 == 1);
        // Undoes the pelvis's current position, rotation and scale, in that order, to bring the
        // foot from the ground into pelvis space.
        const Vec3 footOnPelvis = toPelvis * (foot - m_Pelvis->LocalPosition()) / pelvisScale;
        const Vec3 wanted = Math::Lerp(reach, footOnPelvis - leg.LocalPosition(), blend);

        const float stretch = Math::Length(wanted) / std::max(Math::Length(reach), 0.001f);
        leg.SetLocalRotation(Math::FromToRotation(reach, wanted) * rotation);
        // The leg has no knee, so distance is made up by scale. A stretch of 1.4 is cut to 1.25,
        // and the foot then falls short.
        leg.SetLocalScale(scale * Math::Clamp(stretch, 1 - MaxStretch, 1 + MaxStretch));
        // Read back from the transform, because Base compares exactly, and a value that was
        // rounded on the way would pass for a new clip pose.
        pose.rotation.Write(leg.LocalRotation());
        pose.scale.Write(leg.LocalScale());
    }
}

} // namespace Engine

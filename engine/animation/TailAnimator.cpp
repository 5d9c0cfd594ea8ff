/*
 * Lays a travelling wave over the clip's rotations, bends the chain towards a target if asked, and
 * eases the sum into place. Each segment's base is fetched before anything is turned; the wave and
 * the reach then pose the transforms directly, and the last loop reads that pose as the goal. Only
 * this eased result is remembered as written, so the next frame can tell it from a clip's value.
 */
#include "engine/animation/TailAnimator.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace Engine {

REGISTER(TailAnimator, m_Segments, m_Tip, WavingSpeed, WavingRange, WavingAxis, ReactionSpeed, UseIK, IKTarget);

namespace {

constexpr float SwingDegrees = 15;
constexpr float RadiansPerSecond = 3;
constexpr float LagPerSegment = 0.8f;
constexpr int ReachPasses = 12;

} // namespace

Ref<Transform> TailAnimator::FindSegment(std::string_view name) const
{
    for (const Ref<Transform>& segment : m_Segments)
        if (segment->Name() == name)
            return segment;
    return nullptr;
}

Vec3 TailAnimator::TipPosition() const
{
    return m_Segments.empty() ? GetTransform()->Position() : m_Segments.back()->TransformPoint(m_Tip);
}

void TailAnimator::LateUpdate()
{
    m_Joints.resize(m_Segments.size());
    m_WavePhase += Time::Delta() * WavingSpeed * RadiansPerSecond;
    for (std::size_t i = 0; i < m_Segments.size(); ++i) {
        Joint& joint = m_Joints[i];
        joint.base = joint.rotation.Base(m_Segments[i]->LocalRotation());
        // The axes run out of step, so that the tip draws loops rather than a line.
        const float phase = m_WavePhase - static_cast<float>(i) * LagPerSegment;
        const Vec3 wave(std::sin(phase * 0.75f + 1.5f), std::sin(phase), std::sin(phase * 1.25f));
        m_Segments[i]->SetLocalRotation(joint.base * Math::Euler(wave * WavingAxis * (WavingRange * SwingDegrees)));
    }
    if (UseIK && IKTarget)
        Reach(IKTarget->Position());

    // At a speed of 0.9 and 60 frames a second, this is 1 - 0.1^(5 / 60), about 17 percent a
    // frame. From 1 on it snaps, as pow would otherwise get a base of zero or below.
    const float follow = ReactionSpeed >= 1 ? 1 : 1 - std::pow(1 - std::max(ReactionSpeed, 0.0f), Time::Delta() * 5);
    for (std::size_t i = 0; i < m_Segments.size(); ++i) {
        Joint& joint = m_Joints[i];
        // Eases only the turn away from the base, so the clip's own motion comes through without
        // delay.
        joint.bend = Math::Slerp(joint.bend, Math::Inverse(joint.base) * m_Segments[i]->LocalRotation(), follow);
        m_Segments[i]->SetLocalRotation(joint.base * joint.bend);
        joint.rotation.Write(m_Segments[i]->LocalRotation());
    }
}

void TailAnimator::OnDisable()
{
    if (IsBeingDestroyed())
        return;
    // Goes by the joints, so nothing is touched if no update has run yet. Clearing them drops the
    // old bends.
    for (std::size_t i = 0; i < m_Joints.size(); ++i)
        m_Segments[i]->SetLocalRotation(m_Joints[i].rotation.Base(m_Segments[i]->LocalRotation()));
    m_Joints.clear();
}

// Turns each segment in turn, from the tip to the root, to point the tip at the target. The share
// is squared: pass 6 makes a quarter of the turn, pass 12 all of it.
void TailAnimator::Reach(Vec3 target)
{
    for (int pass = 1; pass <= ReachPasses; ++pass) {
        // Gentle first passes spread the bend along the tail instead of kinking its end.
        const float share = static_cast<float>(pass) / ReachPasses;
        for (std::size_t i = m_Segments.size(); i-- > 0;) {
            Transform& segment = *m_Segments[i];
            // Asked anew for each segment, since the turn before has moved the tip.
            const Vec3 toTip = TipPosition() - segment.Position();
            // A tip on the segment's own pivot gives no direction to turn from.
            if (Math::SqrLength(toTip) < 1e-8f)
                continue;
            const Quat turn = Math::FromToRotation(toTip, target - segment.Position());
            segment.SetRotation(Math::Slerp(Math::Identity, turn, share * share) * segment.Rotation());
        }
    }
}

} // namespace Engine

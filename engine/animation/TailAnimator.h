#pragma once

#include "engine/animation/PoseOverride.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

/// Waves a chain of nested segments, and can bend it so that its tip reaches for a target.
class TailAnimator : public Component {
    ENGINE_TYPE(TailAnimator, Component)

public:
    float WavingSpeed = 1;
    /// At 1, and an axis of 1, each segment swings by 15 degrees.
    float WavingRange = 0.5f;
    Vec3 WavingAxis{0, 1, 0};
    /// From 0 to 1: how promptly the segments take up a new pose.
    float ReactionSpeed = 0.9f;
    bool UseIK = false;
    OptionalRef<Transform> IKTarget;

    /// From the root to the tip.
    std::span<const Ref<Transform>> Segments() const { return m_Segments; }
    /// Empty when there is none of that name.
    Ref<Transform> FindSegment(std::string_view name) const;
    Vec3 TipPosition() const;

private:
    struct Joint {
        PoseOverride<Quat> rotation;
        Quat base;
        /// How far it is turned from its base.
        Quat bend;
    };

    void LateUpdate() override;
    void OnDisable() override;
    void Reach(Vec3 target);

    std::vector<Ref<Transform>> m_Segments;
    /// The end of the last segment, in its own space.
    Vec3 m_Tip;

    std::vector<Joint> m_Joints;
    float m_WavePhase = 0;
};

} // namespace Engine

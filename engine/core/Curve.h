#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// A point of a curve with the slopes on either side. An infinite slope makes a step.
struct Keyframe {
    /// How far a slope's handle reaches, as a share of the time to the neighbouring key.
    static constexpr float Unweighted = 1.0f / 3;

    float time = 0, value = 0, inTangent = 0, outTangent = 0;
    /// A short handle turns the curve along its slope only close to the key.
    float inWeight = Unweighted, outWeight = Unweighted;

    bool operator==(const Keyframe&) const = default;
};

/// A cubic curve through keys in time order. It is level beyond its ends, and zero without keys.
struct Curve {
    using Keyframe = Engine::Keyframe;

    std::vector<Keyframe> keys;

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve Constant(float value) { return Constant(0, 1, value); }
    static Curve Constant(float startTime, float endTime, float value);
    /// A smooth line through (time, value) points that never overshoots them.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    bool operator==(const Curve&) const = default;
};

/// Colours blended between stops in time order; white without stops.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    std::vector<Stop> stops;

    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;
};

} // namespace Engine

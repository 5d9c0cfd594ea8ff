/*
 * Builds curves out of keys and reads them at a given time. The builders only choose tangents;
 * Evaluate finds the two keys around the time and joins them with a cubic, directly for plain keys
 * and by a search for weighted ones. Keys and stops have to be in time order, since both lookups
 * are binary searches.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    return Linear({Vec2(startTime, startValue), Vec2(endTime, endValue)});
}

Curve Curve::Linear(const std::vector<Vec2>& points)
{
    Curve curve;
    for (size_t i = 0; i < points.size(); ++i) {
        curve.keys.push_back({points[i].x, points[i].y});
        // Points that share a time keep slope 0, which avoids a division by zero.
        if (i > 0 && points[i].x > points[i - 1].x) {
            const Vec2 step = points[i] - points[i - 1];
            curve.keys[i - 1].outTangent = curve.keys[i].inTangent = step.y / step.x;
        }
    }
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The tangents stay 0, so the curve leaves and arrives level: a quarter of the way along it
    // has risen by about 0.156.
    return {{{startTime, startValue}, {endTime, endValue}}};
}
Curve Curve::Constant(float startTime, float endTime, float value)
{
    return EaseInOut(startTime, value, endTime, value);
}

Curve Curve::Smooth(const std::vector<Vec2>& points)
{
    Curve curve = Linear(points);
    for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        Keyframe& key = curve.keys[i];
        const float product = key.inTangent * key.outTangent;
        // The harmonic mean: slopes 1 and 3 give 1.5. Where the direction turns, or one side is
        // level, the key becomes flat.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The first key after the time, so the span below is above zero, and of several keys at one
    // time the last counts.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (to == keys.begin())
        return to->value;
    const Keyframe& from = to[-1];
    if (to == keys.end() || std::isinf(from.outTangent) || std::isinf(to->inTangent))
        return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    // With both handles at a third, time runs evenly along the cubic, so t serves as its parameter
    // without a search.
    if (from.outWeight == Keyframe::Unweighted && to->inWeight == Keyframe::Unweighted) {
        const float bend = (1 - t) * (from.outTangent * span - rise) - t * (to->inTangent * span - rise);
        return from.value + rise * t + t * (1 - t) * bend;
    }
    // A cubic through the two keys and their handles; find where it passes the time, then read its value there.
    const float reachOut = std::clamp(from.outWeight, 0.0f, 1.0f), reachIn = std::clamp(to->inWeight, 0.0f, 1.0f);
    const auto cubic = [](float a, float b, float c, float d, float u) {
        const float v = 1 - u;
        return v * v * v * a + 3 * v * v * u * b + 3 * v * u * u * c + u * u * u * d;
    };
    float low = 0, high = 1;
    // The clamped handles make time rise with u, so halving the range closes in on t.
    for (int step = 0; step < 32; ++step) {
        const float middle = (low + high) / 2;
        (cubic(0, reachOut, 1 - reachIn, 1, middle) < t ? low : high) = middle;
    }
    const float u = (low + high) / 2;
    return cubic(from.value, from.value + from.outTangent * reachOut * span, to->value - to->inTangent * reachIn * span,
                 to->value, u);
}

Color Gradient::Evaluate(float time) const
{
    if (stops.empty())
        return Color::White;
    // Two stops at the same time make a hard edge between their colours.
    const auto to = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (to == stops.begin())
        return to->color;
    if (to == stops.end())
        return stops.back().color;
    return Math::Lerp(to[-1].color, to->color, Math::InverseLerp(to[-1].time, to->time, time));
}

} // namespace Engine

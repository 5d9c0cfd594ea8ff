/*
 * Turns a progress from 0 to 1 into an eased one and keeps no state between calls. `Eased` splits
 * the enumerator into a curve family and a form, and derives the out and in-out forms by mirroring
 * the one curve that `EaseIn` has for the family. Flashes go to `Flash`, which calls `Eased` again
 * with a plain shape.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

/// In the order of `Ease`, where each has its in, out and in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };

float BounceOut(float t)
{
    // The factor 7.5625 is 2.75 squared, so neighbouring arcs meet at 1: at t = 2 / 2.75 the
    // second gives 0.5 * 0.5 + 0.75.
    const auto arc = [t](float centre, float floor) {
        const float offset = t - centre / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period)
{
    // Below 1 the arcsine would be undefined. The phase makes the curve end at exactly 1, as the
    // sine is then -1 / amplitude.
    amplitude = std::max(amplitude, 1.0f);
    const float phase = (t - 1) * 2 * Math::Pi / period - std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(phase);
}

float EaseIn(Family family, float t, float overshoot, float period)
{
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * Math::Pi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return ElasticIn(t, overshoot, period == 0 ? 0.3f : period);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

float Flash(Ease ease, float t, float trips, float weakening)
{
    // An odd count ends at the far side.
    const float swing = Math::PingPong(t * std::max(std::round(trips), 1.0f), 1);
    constexpr Ease shapes[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
    const float value = Eased(shapes[static_cast<int>(ease) - static_cast<int>(Ease::Flash)], swing);
    // A positive `weakening` fades towards where the last trip ends, a negative one starts from 0
    // and fades in. With 3 linear trips and a weakening of 1, t = 0.5 swings to 0.5 and is drawn
    // half way to 1, giving 0.75.
    const float loss = Math::Clamp01(weakening > 0 ? weakening * t : -weakening * (1 - t));
    const float rest = Math::PingPong(std::max(std::round(trips), 1.0f), 1);
    return Math::Lerp(value, weakening > 0 ? rest : 0, loss);
}

} // namespace

float Eased(Ease ease, float t, float overshoot, float period)
{
    // Comes before the shortcut for the ends, since a flash with an even count ends at 0, not 1.
    if (ease >= Ease::Flash)
        return Flash(ease, t, overshoot, period);
    // The ends are answered here because some curves miss them: expo gives 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return Math::Clamp01(t);
    if (ease < Ease::Linear)
        ease = Ease::OutQuad;

    // Relies on the order of `Ease`: `InOutCubic` is 8 after `InSine`, so family 8 / 3 = 2 (cubic)
    // and form 8 % 3 = 2 (in-out).
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    const auto form = static_cast<Form>(index % 3);
    if (form == Form::In)
        return EaseIn(family, t, overshoot, period);
    if (form == Form::Out)
        return 1 - EaseIn(family, 1 - t, overshoot, period);

    // Each half covers half the way, so it needs more to swing out as far.
    if (family == Family::Back)
        overshoot *= 1.525f;
    if (period == 0)
        period = 0.45f;
    const float half = EaseIn(family, t < 0.5f ? 2 * t : 2 - 2 * t, overshoot, period) / 2;
    return t < 0.5f ? half : 1 - half;
}

} // namespace Engine

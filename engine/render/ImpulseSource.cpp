/*
 * Keeps one list of decaying shakes that all sources share. GenerateImpulse sweeps out the
 * finished ones before adding its own, and Shake sums the rest at the present unscaled time.
 */
#include "engine/render/ImpulseSource.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct Impulse {
    double start;
    float amplitude, duration, frequency;

    float Age() const { return static_cast<float>(Time::Exact(TimeMode::Unscaled) - start); }
    bool IsOver() const { return Age() >= duration; }
};

std::vector<Impulse> s_Impulses;

} // namespace

REGISTER(ImpulseSource, Amplitude, Duration, Frequency, GenerateImpulse);

void ImpulseSource::GenerateImpulse(float force)
{
    std::erase_if(s_Impulses, std::mem_fn(&Impulse::IsOver));
    s_Impulses.push_back({Time::Exact(TimeMode::Unscaled), Amplitude * force, Duration, Frequency});
}

Vec3 ImpulseSource::Shake()
{
    Vec3 shake;
    for (const Impulse& impulse : s_Impulses) {
        // Skipping these also keeps a zero duration out of the division below.
        if (impulse.IsOver())
            continue;
        // Squared below, so that halfway through a quarter of the amplitude is left.
        const float left = 1 - impulse.Age() / impulse.duration;
        const float phase = 2 * Math::Pi * impulse.frequency * impulse.Age();
        shake += Vec3(0.5f * std::sin(phase * 0.77f), -std::sin(phase), 0) * (impulse.amplitude * left * left);
    }
    return shake;
}

} // namespace Engine

/*
 * Measures samples without playing them. `Measure` takes peak, power, offset, silence and seam
 * from the raw samples, and its two loudness figures from `LoudnessOver`, which filters each
 * channel through `EarWeighting` and averages the energy over overlapping windows.
 */
#include "engine/audio/Levels.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

constexpr double Floor = 1e-12;
constexpr float Silence = 0.001f; // -60 dB

// The floor keeps the logarithm finite: a power of 0 gives -120 dB, the same as the defaults in
// `Levels`. A power of 0.25 gives about -6 dB.
double Decibels(double power) { return 10 * std::log10(std::max(power, Floor)); }

/// A shelf that lifts the highs and a cut below 40 Hz: plain RMS would rank a low thump above a shrill squeak that
/// sounds far louder.
class EarWeighting {
public:
    double operator()(double x) { return m_Cut(m_Shelf(x)); }

private:
    struct Biquad {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x)
        {
            // The filter remembers its last two inputs and outputs, so samples must arrive in
            // order and each channel needs a filter of its own.
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    static double Tan(double hertz) { return std::tan(Math::Pi * hertz / Samples::Rate); }
    static Biquad Shelf()
    {
        const double k = Tan(1682), q = 0.7072, lift = std::pow(10, 4.0 / 20), band = std::pow(lift, 0.5),
                     a = 1 + k / q + k * k;
        // The coefficients leave the lowest frequencies at a gain of 1 and raise the highest to
        // `lift`, 10^(4/20) or about 1.58, which is 4 dB.
        return {(lift + band * k / q + k * k) / a, 2 * (k * k - lift) / a, (lift - band * k / q + k * k) / a,
                2 * (k * k - 1) / a, (1 - k / q + k * k) / a};
    }
    static Biquad Cut()
    {
        const double l = Tan(38.1), p = 0.5003, c = 1 + l / p + l * l;
        return {1, -2, 1, 2 * (l * l - 1) / c, (1 - l / p + l * l) / c};
    }

    Biquad m_Shelf = Shelf(), m_Cut = Cut();
};

/// The weighted energy of the channels, summed over stretches of `hop` frames.
std::vector<double> WeightedEnergy(const Samples& samples, size_t hop)
{
    // The extra slot takes the frames left over: 10 frames with a hop of 4 need slots 0 to 2. With
    // 8 frames, slot 2 stays 0.
    std::vector<double> energy(samples.Frames() / hop + 1);
    for (const std::vector<float>& channel : samples.channels) {
        EarWeighting weigh;
        for (size_t i = 0; i < channel.size(); ++i) {
            const double weighted = weigh(channel[i]);
            energy[i / hop] += weighted * weighted;
        }
    }
    return energy;
}

size_t FirstSound(const std::vector<float>& channel)
{
    // A silent channel gives its full length, here and in `LastSound`, which counts from the end.
    const auto found = std::ranges::find_if(channel, [](float sample) { return std::abs(sample) >= Silence; });
    return static_cast<size_t>(found - channel.begin());
}

size_t LastSound(const std::vector<float>& channel)
{
    const auto found =
        std::find_if(channel.rbegin(), channel.rend(), [](float sample) { return std::abs(sample) >= Silence; });
    return static_cast<size_t>(found - channel.rbegin());
}

float SteepestStep(const std::vector<float>& channel, size_t first, size_t count)
{
    float steepest = 0;
    for (size_t i = first + 1; i < std::min(first + count, channel.size()); ++i)
        steepest = std::max(steepest, std::abs(channel[i] - channel[i - 1]));
    return steepest;
}

} // namespace

Levels AudioLevels::Measure(const Samples& samples)
{
    Levels levels;
    const size_t frames = samples.Frames();
    levels.seconds = static_cast<double>(frames) / Samples::Rate;
    // Leaving here keeps the divisions and the `front` and `back` calls below away from empty
    // channels.
    if (frames == 0)
        return levels;
    levels.peak = samples.Peak();

    double power = 0;
    size_t lead = frames, trail = frames;
    for (const std::vector<float>& channel : samples.channels) {
        double sum = 0;
        for (const float sample : channel) {
            power += static_cast<double>(sample) * sample;
            sum += sample;
            levels.fullScale += std::abs(sample) >= 32767.0f / 32768 ? 1 : 0;
        }
        const double offset = sum / static_cast<double>(frames);
        // Compares sizes but keeps the sign, so -0.02 wins over 0.01.
        if (std::abs(offset) > std::abs(levels.offset))
            levels.offset = offset;
        lead = std::min(lead, FirstSound(channel));
        trail = std::min(trail, LastSound(channel));

        // In a clip shorter than 200 frames both stretches cover all of it.
        const size_t near = std::min<size_t>(200, frames);
        levels.seam = std::max(levels.seam, std::abs(channel.back() - channel.front()));
        levels.steepestNearSeam = std::max(
            {levels.steepestNearSeam, SteepestStep(channel, 0, near), SteepestStep(channel, frames - near, near)});
    }
    levels.rms = Decibels(power / static_cast<double>(frames * samples.channels.size()));
    levels.leadingSilence = static_cast<double>(lead) / Samples::Rate;
    // A clip that is silent throughout counts as leading silence alone, not twice.
    levels.trailingSilence = lead == frames ? 0 : static_cast<double>(trail) / Samples::Rate;

    std::vector<double> loudness = LoudnessOver(samples, 0.1);
    levels.loudness = std::ranges::max(loudness);
    // With an even number of entries this is the upper of the middle two: index 2 of 4. There is
    // at least one entry, because `WeightedEnergy` adds a slot.
    const auto middle = loudness.begin() + static_cast<std::ptrdiff_t>(loudness.size() / 2);
    std::ranges::nth_element(loudness, middle);
    levels.usual = *middle;
    return levels;
}

std::vector<double> AudioLevels::LoudnessOver(const Samples& samples, double seconds)
{
    // Stretches a quarter apart, so that a short sound falling across two still counts whole.
    const size_t window = std::max<size_t>(Samples::FramesIn(seconds), 4), hop = window / 4;
    const std::vector<double> energy = WeightedEnergy(samples, hop);
    std::vector<double> loudness;
    for (size_t i = 0; i < energy.size(); ++i) {
        const auto first = energy.begin() + static_cast<std::ptrdiff_t>(i);
        const double sum =
            std::reduce(first, energy.begin() + static_cast<std::ptrdiff_t>(std::min(i + 4, energy.size())), 0.0);
        // Channels are summed, not averaged, so the same signal on two channels measures 3 dB
        // above one. Windows that run past the end still divide by the full length, which makes
        // them quieter.
        loudness.push_back(Decibels(sum / static_cast<double>(window)));
    }
    return loudness;
}

} // namespace Engine

/*
 * Builds the table of values a stat takes at its tiers. The base generator walks from step to
 * step, feeding the unrounded result into the next step and storing a rounded copy. The full
 * version then lets ranges overwrite the table from their own start tier, in list order, and
 * finally redraws the preview curve.
 */
#include "game/data/stats/StatTiers.h"

#include "engine/core/Numbers.h"
#include "framework/utilities/Helper.h"

#include <algorithm>

namespace Pelanor::Data {

double BasicStatTiers::NextValue(double last, int step, int tierCount) const
{
    const Increment& increment = m_IncrementValue;
    // An interval of 5 raises the value at steps 5, 10 and so on; 0 means never, and is tested
    // first to avoid dividing by zero.
    const bool isDue = m_IncrementInterval != 0 && step % m_IncrementInterval == 0;
    if (increment.m_Type == IncrementType::Curve) {
        // With 11 tiers, step 5 gives 0.5; a curve value of 0.5 between 10 and 110 then gives 60.
        // This path returns before the overrides and limits below.
        const float progress = static_cast<float>(step) / static_cast<float>(tierCount - 1);
        const double range = m_MaxValue - m_BaseValue;
        return isDue ? m_BaseValue + range * increment.m_Curve.Evaluate(progress) : last;
    }

    double value = isDue ? GetIncrementedValue(increment, last, step) : last;
    // An override acts on top of the regular increment, and also at steps where none is due.
    const auto extra = std::ranges::find(m_Overrides, step, &UpgradableStatOverride::m_Index);
    if (extra != m_Overrides.end())
        value = GetIncrementedValue(extra->m_Increment, value, step);
    value = std::max(value, m_MinValue);
    return m_MaxValue > 0 ? std::min(value, m_MaxValue) : value;
}

std::vector<double> BasicStatTiers::GenerateTiers(int tierCount)
{
    // Kept unrounded so that rounding errors do not build up: 1 multiplied by 1.5 runs 1, 1.5,
    // 2.25, 3.375 and is stored as 1, 2, 2, 3 when rounding to integers.
    double raw = m_BaseValue;
    std::vector<double> tiers{FormatValue(raw, m_ValueType)};
    for (int step = 1; step < tierCount; ++step) {
        raw = NextValue(raw, step, tierCount);
        tiers.push_back(FormatValue(raw, m_ValueType));
    }
    // Fixed values replace curve results as they are, without rounding; an index past the table
    // throws.
    if (m_IncrementValue.m_Type == IncrementType::Curve)
        for (const UpgradableStatOverrideSimple& fixed : m_OverridesSimple)
            tiers.at(fixed.m_Index) = fixed.m_Value;
    return tiers;
}

// The first three kinds build on the last value, the next three start again from the base value
// and the step. A percentage of 10 turns 200 into 220.
double BasicStatTiers::GetIncrementedValue(const Increment& increment, double last, int step) const
{
    const double v = increment.m_Value, v2 = increment.m_Value2, v3 = increment.m_Value3;
    const double x = step + static_cast<double>(increment.m_Value4);
    switch (increment.m_Type) {
    case IncrementType::Addition: return last + v;
    case IncrementType::Multiple: return v * last;
    case IncrementType::Percentage: return (v + 100) * last / 100;
    case IncrementType::Power: return m_BaseValue + (v * std::pow(x, v2) + v3);
    case IncrementType::E_Exponent: return m_BaseValue + (v * std::exp(x * v2) + v3);
    case IncrementType::Quadratic: return m_BaseValue + (v * (x * x) + x * v2 + v3);
    case IncrementType::Replace: return v;
    // Reached when an override is itself a curve, since NextValue handles a curve as the main
    // increment.
    case IncrementType::Curve: break;
    }
    throw std::out_of_range("This type of increment cannot be applied to a single step");
}

double BasicStatTiers::FormatValue(double value, DataType type)
{
    switch (type) {
    case DataType::Float: return Numbers::Round(value * 1000) / 1000;
    case DataType::RoundToInt: return Numbers::Round(value);
    case DataType::FloorToInt: return std::floor(value);
    case DataType::CeilToInt: return std::ceil(value);
    case DataType::NearestSignificant:
        return static_cast<double>(Helper::RoundToMostSignificantDigits(Numbers::ToLong(value)));
    }
    throw std::out_of_range("Unknown kind of rounding");
}

void StatTiers::DrawPreview(const std::vector<double>& tiers)
{
    m_PreviewCurve = Curve();
    if (!m_GeneratePreviewCurve)
        return;
    // About fifty keys, whatever the length of the table.
    const int stride = std::max(1, static_cast<int>(Numbers::Round(static_cast<float>(tiers.size()) / 50.0f)));
    constexpr float largest = 1.7014117e38f;
    for (size_t tier = 0; tier < tiers.size(); tier += stride) {
        const auto value = static_cast<float>(tiers[tier]);
        if (value <= largest)
            m_PreviewCurve.keys.push_back({static_cast<float>(tier), value, 0, 0, 0, 0});
    }
}

std::vector<double> StatTiers::GenerateTiers(int tierCount)
{
    std::vector<double> tiers = BasicStatTiers::GenerateTiers(tierCount);
    for (OverrideStatTiers& range : m_OverrideStatTiers) {
        // A range that goes on from the tier before begins by repeating it.
        const int repeated = range.m_AutoUpdateBase ? 1 : 0;
        if (range.m_StartFrom < repeated || range.m_StartFrom > tierCount)
            throw std::out_of_range(fmt::format("A range cannot start from tier {}", range.m_StartFrom));
        if (range.m_AutoUpdateBase)
            range.m_BaseValue = static_cast<float>(tiers[range.m_StartFrom - 1]);

        const int count = tierCount - range.m_StartFrom;
        // With 10 tiers and a start of 6, count is 4; a continuing range generates 5, drops the
        // repeated first one and fills tiers 6 to 9.
        const std::vector<double> part = range.GenerateTiers(count + repeated);
        // Copied over, not inserted: a range that starts at the end would otherwise add a tier past the count.
        std::copy_n(part.begin() + repeated, count, tiers.begin() + range.m_StartFrom);
    }
    DrawPreview(tiers);
    return tiers;
}

} // namespace Pelanor::Data

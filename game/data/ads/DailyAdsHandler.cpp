/*
 * Keeps a saved count of the ads used in the current period and the tick at which that period
 * began. Nothing runs on a timer: the period rolls over when a check finds its interval used up,
 * and each change is saved and announced together.
 */
#include "game/data/ads/DailyAdsHandler.h"

#include "engine/content/Content.h"
#include "framework/save/SaveSystem.h"
#include "game/data/time/SavedTicks.h"

#include <algorithm>

namespace Pelanor {

void DailyAdsHandler::Initialize(std::string key)
{
    Key = std::move(key);
    _currentDailyAdCount = SaveSystem::GetInt(CountKey(), 0);
    _lastResetTick = SavedTicks::Read(KeyToFastForward());
}

void DailyAdsHandler::CheckForDailyReset()
{
    if (GetTimeUntilReset().ticks > 0)
        return;
    _currentDailyAdCount = 0;
    // The new period starts at the moment of the check, not when the old one ran out. With a
    // 24-hour interval, one due at 08:00 but checked at 10:00 next ends at 10:00.
    _lastResetTick = Clock::UtcNow().ticks;
    SaveDataAndNotify();
}

bool DailyAdsHandler::TryConsumeAd()
{
    // Comes first, so that a count left from an expired period does not refuse the ad.
    CheckForDailyReset();
    if (!HasAdsAvailable())
        return false;
    ++_currentDailyAdCount;
    SaveDataAndNotify();
    Log::Info(" Ads Remaining: {}/ {}", RemainingAds(), m_MaxDailyReviveAds);
    return true;
}

void DailyAdsHandler::SaveDataAndNotify()
{
    SaveSystem::SetInt(CountKey(), _currentDailyAdCount);
    SavedTicks::Write(KeyToFastForward(), _lastResetTick);
    SaveSystem::Save();
    OnAdConsumed.Raise();
}

// Stays at zero if the limit is set below the count already saved.
int DailyAdsHandler::RemainingAds() const { return std::max(m_MaxDailyReviveAds - _currentDailyAdCount, 0); }

TimeSpan DailyAdsHandler::GetTimeUntilReset() const
{
    return std::max(DateTime::FromTicks(_lastResetTick) + m_DailyResetInterval.TimeSpan() - Clock::UtcNow(),
                    TimeSpan{});
}

std::string DailyAdsHandler::GetFormattedTimeUntilReset() const
{
    const TimeSpan left = GetTimeUntilReset();
    if (left.ticks == 0)
        return "Ready to reset";
    if (left.ticks < TimeSpan::TicksPerHour)
        return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void DailyAdsHandler::UpdateLastClaimTick(int64_t lastClaimTick)
{
    _lastResetTick = lastClaimTick;
    CheckForDailyReset();
}

void DailyAdsHandler::Validate(Problems& problems) const
{
    // With no interval the time left is always zero, so each attempt to use an ad would first
    // clear the count.
    if (m_DailyResetInterval.TimeSpan().ticks <= 0)
        problems.Error("without an m_DailyResetInterval the ads never run out");
}

} // namespace Pelanor

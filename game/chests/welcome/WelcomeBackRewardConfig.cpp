/*
 * Checks timed reward entries and works out how much of a currency each may still grant. An entry
 * must pass IsValid before its currency is used, since the currency is reached through the reward
 * pointer. An interval that cannot be held and a currency without room both come back as 0, which
 * callers treat as nothing to grant.
 */
#include "game/chests/welcome/WelcomeBackRewardConfig.h"

#include "engine/content/Register.h"
#include "game/data/currencies/Currency.h"

#include <limits>

namespace Pelanor {

REGISTER(WelcomeBackRewardConfig, m_Rewards);

bool TimedCurrencyRewardEntry::IsValid() const
{
    // The order matters: Currency() reads through m_Reward, so the pointer is tested first. An ID
    // of white space alone is refused.
    return m_Id.find_first_not_of(" \t\r\n\v\f") != std::string::npos && m_Reward && Currency() &&
           !m_Reward->GiveInfinity() && m_Reward->GetRewardAmount() > 0 && IntervalTicks() > 0;
}

int64_t TimedCurrencyRewardEntry::IntervalTicks() const
{
    constexpr int64_t MaxSeconds = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerSecond;
    const int64_t seconds = m_Interval.m_Hour * int64_t{3600} + m_Interval.m_Minute * int64_t{60} + m_Interval.m_Second;
    // Tested before multiplying, so the product cannot overflow; the 0 then makes IsValid fail.
    // Six hours give 21600 seconds.
    return seconds > MaxSeconds || seconds < -MaxSeconds ? 0 : seconds * TimeSpan::TicksPerSecond;
}

int64_t TimedCurrencyRewardEntry::GetHeadroom(int64_t pendingAmount) const
{
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    const auto roomBelow = [](int64_t limit, int64_t used) {
        return std::max<int64_t>(0, limit - std::max<int64_t>(0, used));
    };
    Pelanor::Currency& currency = *Currency();
    if (currency.HasInfinity())
        return 0;
    int64_t limit = currency.SoftMaxAmount > 0 ? currency.SoftMaxAmount : Max;
    if (currency.HasLimit)
        limit = std::min(limit, currency.MaxAmount);
    // With a limit of 100, 70 in the account and 20 pending, first 30 and then 10 are left.
    const int64_t room = roomBelow(roomBelow(limit, currency.CurrencyInAccount()), pendingAmount);
    // Comes before the cumulative total is read. That total caps the result too, so that adding
    // the amount to it cannot overflow.
    currency.Initialize();
    return std::min(room, roomBelow(Max, currency.TotalCumulativeAmount));
}

void WelcomeBackRewardConfig::Validate(Problems& problems) const
{
    std::vector<std::string> ids, currencies;
    for (const TimedCurrencyRewardEntry& entry : m_Rewards) {
        if (!entry.IsValid()) {
            problems.Error("Every timed reward needs a unique ID, currency, positive amount and positive interval.");
            // An invalid entry may lack a currency, which the checks below dereference.
            continue;
        }
        const Currency& currency = *entry.Currency();
        if (!AddUnique(ids, entry.m_Id))
            problems.Error("Duplicate timed reward ID: {}", entry.m_Id);
        if (!AddUnique(currencies, currency.CurrencyName))
            problems.Error("Duplicate reward currency: {}", currency.CurrencyName);
        if (currency.HasLimit && currency.MaxAmount < 0)
            problems.Error("Currency limits cannot be negative.");
        if (currency.SoftMaxAmount < 0)
            problems.Error("Currency soft limits cannot be negative.");
    }
}

} // namespace Pelanor

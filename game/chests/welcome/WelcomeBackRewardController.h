#pragma once

#include <map>
#include <set>

#include "game/chests/welcome/WelcomeBackRewardConfig.h"

namespace Engine {
class WebOperation;
} // namespace Engine

namespace Pelanor::WelcomeBackReward {

/// Pays the timed currencies by the server's clock. What falls due while that is unknown waits for the welcome-back
/// screen.
class WelcomeBackRewardController : public Component {
    ENGINE_TYPE(WelcomeBackRewardController, Component)

public:
    static constexpr std::string_view StateKey = "WelcomeBackReward_State";
    static inline Ref<WelcomeBackRewardController> Instance;
    /// The instance, while it runs; none without one or with one disabled.
    static Ref<WelcomeBackRewardController> Running();

    /// Reads the saved ledger once, and completes grants that a crash cut short.
    void Initialize();
    /// False for a time before the last verified one.
    bool Reconcile(int64_t utcTicks, bool away);
    /// Refills the list with what may be claimed. What no longer fits is lost here.
    void GetPendingRewards(std::vector<PendingReward>& list);
    std::vector<PendingReward> GetPendingRewards()
    {
        std::vector<PendingReward> list;
        GetPendingRewards(list);
        return list;
    }
    /// Strikes off what the screen has paid.
    bool AcknowledgeClaim(const std::vector<PendingReward>& snapshot);
    /// As of the last refresh of the timers, about a second ago while the clock runs.
    bool TryGetRemainingTime(Ref<Currency> currency, TimeSpan& remaining) const;
    int64_t LastVerifiedUtc()
    {
        Initialize();
        return _ledger->VerifiedUtc;
    }
    const std::vector<TimedCurrencyRewardEntry>& Rewards() const;
    void Flush()
    {
        Initialize();
        Save();
    }
    void Save() const;

    Event<> Changed;
    /// A currency's timer began, ended, or began a new interval.
    Event<> TimerAvailabilityChanged;

private:
    struct EntryState {
        bool operator==(const EntryState&) const = default;

        int64_t Checkpoint = 0, Interval = 0, Pending = 0;
    };

    /// Saved before it is paid, as a total to reach, so that a crash neither loses nor doubles it.
    struct Grant {
        std::string Id;
        int64_t CumulativeTarget = 0;
        std::string Source;
    };

    /// Everything the controller keeps, saved as one record.
    struct Ledger {
        int Version = 1;
        int64_t VerifiedUtc = 0;
        /// By entry id, in the order the states were first made.
        OrderedMap<std::string, EntryState> Entries;
        std::vector<Grant> Grants;
    };

    void OnCreate() override;
    void Start() override { _clock = StartBound(RunClock()); }
    void OnApplicationPaused(bool paused) override { SetPresence(paused, _focused); }
    void OnApplicationFocused(bool focused) override { SetPresence(_paused, focused); }
    void OnQuit() override { Settle(); }
    void OnDestroy() override;

    void Load();
    void Accrue(const TimedCurrencyRewardEntry& entry, EntryState& state, int64_t utcTicks, bool away, bool& changed,
                bool& granted);
    void QueueGrant(const TimedCurrencyRewardEntry& entry, int64_t amount, std::string_view source);
    void RecoverGrants();
    void RefreshTimers();
    const TimedCurrencyRewardEntry* FindEntry(std::string_view id) const;
    Routine RunClock();
    Routine SynchronizeTime();
    void SetPresence(bool paused, bool focused);
    void Settle();
    bool IsForeground() const { return !_paused && _focused; }
    int64_t Now() const
    {
        return _anchorUtc + static_cast<int64_t>((Time::Real() - _anchorRealtime) * TimeSpan::TicksPerSecond);
    }

    OptionalRef<WelcomeBackRewardConfig> m_Config;
    /// Empty for the game's own stand-in clock, so that timed grants still run where no outside server can be
    /// reached; a configured address must be HTTPS.
    std::string m_ServerTimeUrl;
    int m_RequestTimeoutSeconds = 10;
    float m_RetrySeconds = 30;

    /// None until `Initialize` has read it.
    std::optional<Ledger> _ledger;
    bool _hasTime = false, _paused = false, _focused = true;
    RoutineHandle _clock;
    /// By currency name: what is left of each running timer, and the checkpoint it was counted from.
    std::map<std::string, TimeSpan, std::less<>> _remainingTimes;
    std::map<std::string, int64_t, std::less<>> _timerCheckpoints;
    std::set<std::string, std::less<>> _remainingTimeIds, _staleRemainingTimeIds;
    int64_t _anchorUtc = 0;
    double _anchorRealtime = 0;
    std::shared_ptr<WebOperation> _request;
};

} // namespace Pelanor::WelcomeBackReward

namespace Pelanor {
using WelcomeBackReward::WelcomeBackRewardController;
} // namespace Pelanor

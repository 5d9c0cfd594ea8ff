/*
 * Pays timed currency rewards by fetched server time and keeps their progress in a ledger saved as
 * JSON. RunClock fetches the time, then reconciles the ledger about once a second while the game
 * is in the foreground with a level loaded. Periods found due by a fresh fetch become pending
 * amounts, read with GetPendingRewards and deducted with AcknowledgeClaim; those due during play
 * are queued as grants and paid at once. Going to the background discards the time, so the next
 * fetch counts the gap as time away. Grants are saved before they are paid, so an interrupted
 * payment can be finished later.
 */
#include "game/chests/welcome/WelcomeBackRewardController.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/WebRequest.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/currencies/Currency.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveManager.h"

#include <algorithm>
#include <limits>

namespace Pelanor::WelcomeBackReward {

REGISTER(WelcomeBackRewardController, m_Config, m_ServerTimeUrl, m_RequestTimeoutSeconds, m_RetrySeconds);

// Answers when no server URL is configured. SynchronizeTime takes the time from the Date header,
// so no body is needed.
static WebResponse AnswerClock(const WebRequest&)
{
    return {.status = 200, .headers = {{"Date", Clock::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss") + " GMT"}}};
}

SERVER_ROUTE("/clock", AnswerClock);

/// An absolute address: scheme, "://" and a host.
static bool IsHttpsAddress(std::string_view url)
{
    constexpr std::string_view scheme = "https://";
    // The size test ensures that a character follows the scheme; a slash, question mark or hash
    // there means that the host is empty.
    return url.size() > scheme.size() && Strings::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme) &&
           std::string_view("/?#").find(url[scheme.size()]) == std::string_view::npos;
}

static bool IsLevelLoaded() { return LevelController::Instance && LevelController::Instance->IsLevelLoaded; }

void WelcomeBackRewardController::OnCreate()
{
    Instance = this;
    if (!m_Config) {
        Log::Error("[WelcomeBackReward] Reward configuration is missing.");
        return SetEnabled(false);
    }
    Initialize();
}

void WelcomeBackRewardController::Initialize()
{
    // Methods that need the ledger call this first, so it is loaded once, by whichever of them
    // comes first.
    if (_ledger)
        return;
    // Load replaces this empty ledger only with a fully readable one, so it stands when there is
    // no save or a broken one.
    _ledger = Ledger{};
    Load();
    // Pays grants that an earlier run saved but did not finish.
    RecoverGrants();
}

Ref<WelcomeBackRewardController> WelcomeBackRewardController::Running()
{
    return Instance && Instance->IsActiveAndEnabled() ? Instance : nullptr;
}

const std::vector<TimedCurrencyRewardEntry>& WelcomeBackRewardController::Rewards() const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const std::vector<TimedCurrencyRewardEntry> none;
    return m_Config ? m_Config->Rewards() : none;
}

// Reads the members that are there; false when one has the wrong kind of value.
static bool ReadLong(const Json& record, std::string_view name, int64_t& value)
{
    const Json* member = record.Find(name);
    if (!member)
        return true;
    // Unlike in ReadString, a null counts here as the wrong kind. A missing member leaves the
    // caller's default in place.
    if (!member->IsInteger())
        return false;
    value = member->AsLong();
    return true;
}

static bool ReadString(const Json& record, std::string_view name, std::string& value)
{
    const Json* member = record.Find(name);
    if (!member || member->IsNull())
        return true;
    if (!member->IsString())
        return false;
    value = member->AsString();
    return true;
}

void WelcomeBackRewardController::Load()
{
    const std::string text = SaveSystem::GetString(StateKey);
    if (text.empty())
        return;
    const std::optional<Json> json = Json::Parse(text);
    // Filled apart from _ledger, so a record that turns out bad halfway is discarded whole.
    Ledger ledger;
    int64_t version = ledger.Version;
    bool readable = json && (json->IsObject() || json->IsNull());
    if (readable && json->IsObject()) {
        // The version is read as 64 bits and range-checked, so the cast to int below keeps its
        // value in an accepted record.
        readable = ReadLong(*json, "Version", version) && version >= std::numeric_limits<int>::min() &&
                   version <= std::numeric_limits<int>::max() && ReadLong(*json, "VerifiedUtc", ledger.VerifiedUtc);
        ledger.Version = static_cast<int>(version);
        const Json& entries = json->Get("Entries");
        const Json& grants = json->Get("Grants");
        readable = readable && (entries.IsObject() || entries.IsNull()) && (grants.IsArray() || grants.IsNull());
        for (const auto& [id, value] : entries.Members()) {
            // A null state or grant would be a hole in the ledger: it is left out rather than kept.
            if (!readable || value.IsNull())
                continue;
            EntryState state;
            readable = readable && value.IsObject() && ReadLong(value, "Checkpoint", state.Checkpoint) &&
                       ReadLong(value, "Interval", state.Interval) && ReadLong(value, "Pending", state.Pending);
            ledger.Entries[id] = state;
        }
        for (const Json& value : grants.Items()) {
            if (!readable || value.IsNull())
                continue;
            Grant grant;
            readable = readable && value.IsObject() && ReadString(value, "Id", grant.Id) &&
                       ReadLong(value, "CumulativeTarget", grant.CumulativeTarget) &&
                       ReadString(value, "Source", grant.Source);
            ledger.Grants.push_back(std::move(grant));
        }
    }
    if (!readable)
        return Log::Warning("[WelcomeBackReward] Invalid saved state; starting a fresh ledger.");
    _ledger = std::move(ledger);
}

// Writes the whole ledger each time and needs one to exist: callers have run Initialize or test
// _ledger first.
void WelcomeBackRewardController::Save() const
{
    Json entries = Json::Object(), grants = Json::Array();
    for (const auto& [id, state] : _ledger->Entries)
        entries[id] =
            Json::Object({{"Checkpoint", state.Checkpoint}, {"Interval", state.Interval}, {"Pending", state.Pending}});
    for (const Grant& grant : _ledger->Grants)
        grants.Add(
            Json::Object({{"Id", grant.Id}, {"CumulativeTarget", grant.CumulativeTarget}, {"Source", grant.Source}}));
    SaveSystem::SetString(StateKey, Json::Object({{"Version", _ledger->Version},
                                                  {"VerifiedUtc", _ledger->VerifiedUtc},
                                                  {"Entries", entries},
                                                  {"Grants", grants}})
                                        .Dump());
    SaveSystem::Save();
}

// Returns a pointer into the config's list, which AcknowledgeClaim compares by address. With
// duplicate IDs the first entry wins.
const TimedCurrencyRewardEntry* WelcomeBackRewardController::FindEntry(std::string_view id) const
{
    const auto entry = std::ranges::find(Rewards(), id, &TimedCurrencyRewardEntry::m_Id);
    return entry != Rewards().end() ? &*entry : nullptr;
}

bool WelcomeBackRewardController::Reconcile(int64_t utcTicks, bool away)
{
    Initialize();
    // Time never runs backwards here: a reading earlier than the last accepted one is refused
    // before an entry is touched.
    if (utcTicks < 1 || utcTicks < _ledger->VerifiedUtc)
        return false;
    bool changed = false, granted = false;
    for (const TimedCurrencyRewardEntry& entry : Rewards()) {
        if (!entry.IsValid())
            continue;
        if (EntryState* state = _ledger->Entries.Find(entry.m_Id)) {
            if (entry.IsRequirementMet() && state->Checkpoint >= 1) {
                // Time gone by is accrued under the old interval first; then a new interval takes
                // effect from now, and the part period already run is dropped.
                Accrue(entry, *state, utcTicks, away, changed, granted);
                if (state->Interval != entry.IntervalTicks()) {
                    state->Interval = entry.IntervalTicks();
                    state->Checkpoint = utcTicks;
                    changed = true;
                }
            } else {
                // Held back while locked, so accrual starts when the requirement comes to hold.
                state->Checkpoint = utcTicks;
                state->Interval = entry.IntervalTicks();
                changed = true;
            }
        } else if (entry.IsRequirementMet()) {
            // A new entry starts counting now, so its first reward comes a full interval later.
            _ledger->Entries[entry.m_Id] = {utcTicks, entry.IntervalTicks(), 0};
            changed = true;
        }
    }
    _ledger->VerifiedUtc = utcTicks;
    if (changed) {
        // Saved before paying, so the queued grants are on record if the run ends before
        // RecoverGrants is done.
        Save();
        RecoverGrants();
    }
    if (_hasTime)
        RefreshTimers();
    if (granted)
        Changed.Raise();
    return true;
}

void WelcomeBackRewardController::Accrue(const TimedCurrencyRewardEntry& entry, EntryState& state, int64_t utcTicks,
                                         bool away, bool& changed, bool& granted)
{
    // Guards the division below; the entry's own interval is positive, as the caller has checked
    // IsValid.
    if (state.Interval < 1)
        state.Interval = entry.IntervalTicks();
    const int64_t periods = std::max<int64_t>(0, utcTicks - state.Checkpoint) / state.Interval;
    if (periods < 1)
        return;
    // With an interval of 6 h and 15 h gone by, 2 periods are spent and the checkpoint moves on 12
    // h, so the other 3 h count towards the next period.
    state.Checkpoint += periods * state.Interval;
    // Periods that find no room are spent all the same: what did not fit is lost.
    changed = true;
    const int64_t total = Numbers::SaturatingMultiply(entry.m_Reward->GetRewardAmount(), periods);
    // Two periods of 5 make 10; with room for 7, 7 are given.
    const int64_t amount = std::min(entry.GetHeadroom(state.Pending), total);
    if (amount < 1)
        return;
    if (away)
        state.Pending += amount;
    else
        QueueGrant(entry, amount, "timed_currency_active");
    granted = true;
}

void WelcomeBackRewardController::QueueGrant(const TimedCurrencyRewardEntry& entry, int64_t amount,
                                             std::string_view source)
{
    entry.Currency()->Initialize();
    // Stores the cumulative total to be reached, not the amount: 5 on top of 100 is kept as 105.
    // If recovery finds the total already at 105, nothing is left to pay. GetHeadroom has kept the
    // sum from overflowing.
    _ledger->Grants.push_back({entry.m_Id, amount + entry.Currency()->TotalCumulativeAmount, std::string(source)});
}

void WelcomeBackRewardController::RecoverGrants()
{
    while (!_ledger->Grants.empty()) {
        const Grant grant = _ledger->Grants.back();
        const TimedCurrencyRewardEntry* entry = FindEntry(grant.Id);
        // A grant whose entry has gone or become invalid is removed unpaid.
        if (entry && entry->IsValid()) {
            entry->Currency()->Initialize();
            // Pending counts as used, so this payment does not take the room of an amount still to
            // be claimed.
            const int64_t headroom = entry->GetHeadroom(_ledger->Entries.ValueOr(grant.Id).Pending);
            const int64_t amount = std::min(
                headroom, Numbers::SaturatingAdd(grant.CumulativeTarget, -entry->Currency()->TotalCumulativeAmount));
            if (amount > 0)
                entry->Currency()->AddToAccount(amount);
            if (amount > 0 && IsLevelLoaded())
                AnalyticsController::SendResourceGainEvent(
                    entry->Currency(), amount, grant.Source,
                    PlayerLevelManager::Instance ? PlayerLevelManager::Instance->CurrentPlayerXPLevel() : 0,
                    ObjectiveManager::RunningObjectiveNumber());
        }
        // Removed and saved one by one, so a grant already dealt with is not on record for the
        // next start.
        _ledger->Grants.pop_back();
        Save();
    }
}

void WelcomeBackRewardController::GetPendingRewards(std::vector<PendingReward>& rewards)
{
    Initialize();
    rewards.clear();
    bool changed = false;
    for (const TimedCurrencyRewardEntry& entry : Rewards()) {
        EntryState* state = entry.IsValid() ? _ledger->Entries.Find(entry.m_Id) : nullptr;
        if (!state)
            continue;
        // Room may have shrunk since accrual. With 20 pending and room for 12, 12 are kept and 8
        // are lost for good. The argument is 0 because the pending amount is itself what has to
        // fit.
        if (const int64_t pending = std::min(state->Pending, entry.GetHeadroom(0)); pending != state->Pending) {
            state->Pending = pending;
            changed = true;
        }
        // A locked entry is trimmed above but not listed.
        if (state->Pending > 0 && entry.IsRequirementMet())
            rewards.push_back({&entry, state->Pending});
    }
    if (changed) {
        Save();
        if (_hasTime)
            RefreshTimers();
    }
}

bool WelcomeBackRewardController::AcknowledgeClaim(const std::vector<PendingReward>& snapshot)
{
    Initialize();
    std::vector<std::string> ids;
    // The whole snapshot is checked before anything is deducted, so a refused claim leaves the
    // ledger's amounts as they were. Each entry must be the config's own, appear once and have at
    // least the claimed amount pending.
    for (const auto& [entry, amount] : snapshot)
        if (!entry || !AddUnique(ids, entry->m_Id) || FindEntry(entry->m_Id) != entry || amount < 1 ||
            _ledger->Entries.ValueOr(entry->m_Id).Pending < amount)
            return false;
    if (snapshot.empty())
        return false;
    // Subtracted rather than cleared, so what accrued after the snapshot stays claimable: 15
    // pending less 10 claimed leaves 5. This reduces the ledger and credits no account.
    for (const auto& [entry, amount] : snapshot)
        _ledger->Entries[entry->m_Id].Pending -= amount;
    Save();
    if (_hasTime)
        RefreshTimers();
    Changed.Raise();
    return true;
}

bool WelcomeBackRewardController::TryGetRemainingTime(Ref<Currency> currency, TimeSpan& remaining) const
{
    remaining = {};
    if (!currency)
        return false;
    const auto found = _remainingTimes.find(currency->CurrencyName);
    if (found == _remainingTimes.end())
        return false;
    remaining = found->second;
    return true;
}

// Marks the currencies that still have a countdown, then removes the others. Without a fetched
// time none is marked, so all countdowns go.
void WelcomeBackRewardController::RefreshTimers()
{
    bool changed = false;
    _remainingTimeIds.clear();
    if (_hasTime) {
        const int64_t now = Now();
        for (const TimedCurrencyRewardEntry& entry : Rewards()) {
            const EntryState* state =
                entry.IsValid() && entry.IsRequirementMet() ? _ledger->Entries.Find(entry.m_Id) : nullptr;
            // A full currency gets no countdown, as the coming period would add nothing.
            if (!state || state->Checkpoint <= 0 || state->Interval <= 0 || entry.GetHeadroom(state->Pending) <= 0)
                continue;
            const int64_t next = Numbers::SaturatingAdd(state->Checkpoint, state->Interval);
            const int64_t remaining = next > now ? next - now : 0;
            if (remaining <= 0)
                continue;
            const std::string& key = entry.Currency()->CurrencyName;
            _remainingTimeIds.insert(key);
            const auto recorded = _timerCheckpoints.find(key);
            // Listeners are told when a countdown appears, vanishes or starts from a new
            // checkpoint, not at each tick.
            changed |= recorded == _timerCheckpoints.end() || recorded->second != state->Checkpoint;
            _timerCheckpoints[key] = state->Checkpoint;
            _remainingTimes[key] = TimeSpan::FromTicks(remaining);
        }
    }
    // Collected first, because erasing from the map while looping over it would break the loop.
    _staleRemainingTimeIds.clear();
    for (const auto& [key, span] : _remainingTimes)
        if (!_remainingTimeIds.contains(key))
            _staleRemainingTimeIds.insert(key);
    for (const std::string& key : _staleRemainingTimeIds) {
        _remainingTimes.erase(key);
        _timerCheckpoints.erase(key);
        changed = true;
    }
    if (changed)
        TimerAvailabilityChanged.Raise();
}

Routine WelcomeBackRewardController::RunClock()
{
    while (true) {
        const bool isPlaying = IsForeground() && IsLevelLoaded();
        if (isPlaying && !_hasTime)
            co_await SynchronizeTime();
        if (isPlaying && _hasTime)
            Reconcile(Now(), false);
        // The retry delay applies after a failed fetch; otherwise the loop turns about once a
        // second.
        co_await RealSeconds(isPlaying && !_hasTime ? m_RetrySeconds : 1);
    }
}

Routine WelcomeBackRewardController::SynchronizeTime()
{
    if (!m_ServerTimeUrl.empty() && !IsHttpsAddress(m_ServerTimeUrl)) {
        Log::Warning("[WelcomeBackReward] Server time requires an HTTPS URL.");
        co_return;
    }
    const std::string url = m_ServerTimeUrl.empty() ? Web::LocalOrigin + "/clock" : m_ServerTimeUrl;
    // A unique query value, together with the no-cache header, keeps caches from answering with an
    // old date.
    std::string nonce = Random::NewGuid();
    std::erase(nonce, '-');
    WebRequest request =
        WebRequest::Get(fmt::format("{}{}clock={}", url, url.find('?') == std::string::npos ? '?' : '&', nonce));
    request.timeout = static_cast<float>(m_RequestTimeoutSeconds);
    request.headers["Cache-Control"] = "no-cache";
    const double started = Time::Real();
    _request = request.Send();
    co_await Finished(_request);

    // Cleared as it is read, so that SetPresence and OnDestroy find no finished request to abort.
    const WebResponse response = std::exchange(_request, nullptr)->Response;
    const std::optional<DateTime> date = DateTime::Parse(response.Header("Date"));
    // An Age above 0 marks an answer that a cache has stored, whose date lies in the past.
    const bool isCached = Numbers::Parse<int64_t>(response.Header("Age")).value_or(0) > 0;
    // The Date header holds whole seconds, so a reading up to one second behind the last verified
    // time is accepted and lifted to it below. The foreground is tested because it may have been
    // lost during the wait.
    if (!IsForeground() || !response.Succeeded() || !date || isCached ||
        date->ticks + TimeSpan::TicksPerSecond < LastVerifiedUtc())
        co_return;
    const int64_t serverUtc = std::max(date->ticks, LastVerifiedUtc());
    // Runs before the new anchor is set, which is why the timers are refreshed separately at the
    // end. All that came due since the checkpoints counts as time away.
    if (!Reconcile(serverUtc, true))
        co_return;
    _anchorUtc = serverUtc;
    _hasTime = true;
    // The server's stamp is taken to fall midway through the request: sent at 10.0 and finished at
    // 10.4 gives 10.2.
    _anchorRealtime = (started + Time::Real()) / 2;
    RefreshTimers();
}

void WelcomeBackRewardController::Settle()
{
    if (_hasTime)
        Reconcile(Now(), false);
    // Reconcile saves only after a change and is skipped without a fetched time, so the ledger is
    // saved here in any case.
    Initialize();
    Save();
}

void WelcomeBackRewardController::SetPresence(bool paused, bool focused)
{
    const bool wasForeground = IsForeground();
    _paused = paused;
    _focused = focused;
    // Just the step from foreground to background goes on; other changes only record the flags.
    if (!wasForeground || IsForeground())
        return;
    // What came due while playing is paid now; the rest waits for the welcome back.
    if (_hasTime && IsLevelLoaded())
        Reconcile(Now(), false);
    Initialize();
    Save();
    // Must follow Reconcile, which still needs the running time. It forces a new fetch on return,
    // and the refresh below then removes the countdowns.
    _hasTime = false;
    RefreshTimers();
    if (_request)
        _request->Abort();
}

void WelcomeBackRewardController::OnDestroy()
{
    _clock.Stop();
    if (_request)
        _request->Abort();
    // Without a ledger, as when the configuration was missing, there is nothing to save.
    if (_ledger)
        Save();
    Changed.Clear();
    TimerAvailabilityChanged.Clear();
}

} // namespace Pelanor::WelcomeBackReward

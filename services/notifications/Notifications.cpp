/*
 * Schedules notifications as entries in a log, without displaying them. Send appends an entry, and
 * the cancel calls rewrite the log without those they match. Whether an entry is displayed or
 * still scheduled is not stored but worked out from its time.
 */
#include "services/notifications/Notifications.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "services/StandIn.h"

namespace Services::Notifications {
namespace {

constexpr StandIn Centre("notifications", StandIn::Reach::Device);

OrderedMap<std::string, Channel> s_Channels;

bool IsDue(const Json& entry) { return DateTime::Parse(entry["fireTime"].AsString()) <= Clock::Now(); }

// The log is rewritten as a whole, one JSON entry to a line, with the survivors in their old
// order. While the service is not working, nothing is cancelled.
void CancelIf(bool (*cancels)(const Json&))
{
    if (!Centre.IsWorking())
        return;
    std::string kept;
    for (const Json& entry : All())
        if (!cancels(entry))
            kept += entry.Dump() + "\n";
    if (!Files::Replace(Centre.LogFile(), kept))
        Log::Warning("Cannot write {}: {}", Centre.LogFile().string(), Files::LastError());
}

} // namespace

// Only a stored 1 means yes; RequestPermission stores 0 for a refusal or a failing service.
bool HasPermission(std::string_view permission) { return Preferences::GetInt(permission) == 1; }

void RequestPermission(std::string permission)
{
    Centre.Answer({Owner::Process(), [permission](bool worked) {
                       Preferences::SetInt(permission, worked && Settings::GetBool(Centre.Key("allow"), true));
                   }});
}

void RegisterChannel(const Channel& channel) { s_Channels[channel.id] = channel; }

int Send(std::string_view title, std::string_view text, DateTime fireTime, std::string_view channel)
{
    // Channels live in memory only, so each run must register them before it sends.
    if (!s_Channels.contains(channel))
        return -1;
    const std::vector<Json> earlier = All();
    // Entries are appended, so the last has the highest id: after 1, 2 and 5 comes 6. Once the log
    // is emptied, ids start from 1 again.
    const int id = earlier.empty() ? 1 : Numbers::SaturatingAdd(earlier.back()["id"].AsInt(), 1);
    const Json entry = Json::Object(
        {{"id", id}, {"channel", channel}, {"title", title}, {"text", text}, {"fireTime", fireTime.ToString("s")}});
    return Centre.Record(entry) ? id : -1;
}

void CancelAllDisplayed() { CancelIf(IsDue); }

void CancelAllScheduled()
{
    CancelIf([](const Json& entry) { return !IsDue(entry); });
}

void CancelAll()
{
    CancelIf([](const Json&) { return true; });
}

std::vector<Json> All() { return Centre.Records(); }

} // namespace Services::Notifications

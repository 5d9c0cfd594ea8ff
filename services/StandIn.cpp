/*
 * Decides from the settings whether a simulated service works, and shapes its answers and its log
 * accordingly. The state is looked up for each check, and nothing is kept but which warnings were
 * given. Both forms of Answer, and Record, go through IsAbsent and IsFailing.
 */
#include "services/StandIn.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace Services {

std::string StandIn::State() const
{
    // The service's own setting wins over the common one. An unknown value is reported but
    // otherwise treated like "working", because the checks look only for "absent" and "failing".
    const std::string state = Settings::GetString(Key("state"), Settings::GetString("services.state", "working"));
    static std::vector<std::string> reported;
    if (state != "working" && state != "absent" && state != "failing" && AddUnique(reported, state))
        Log::Warning("The state '{}' of the service {} is none of working, absent and failing", state, m_Name);
    return state;
}

void StandIn::ReportTrouble(const char* trouble) const
{
    // Once for each service and trouble: callers ask again and again, and the log is no place for a flood.
    static std::vector<std::string> reported;
    if (AddUnique(reported, fmt::format("{} {}", m_Name, trouble)))
        Log::Warning("The service {} is {}; the game goes on without it", m_Name, trouble);
}

bool StandIn::IsAbsent() const
{
    const bool absent = State() == "absent";
    if (absent)
        ReportTrouble("absent");
    return absent;
}

bool StandIn::IsFailing() const
{
    const bool failing = State() == "failing";
    const bool unreachable = m_Reach == Reach::Network && !Application::IsNetworkReachable();
    if (failing || unreachable)
        ReportTrouble(failing ? "failing" : "out of reach");
    return failing || unreachable;
}

float StandIn::Delay() const
{
    // A negative delay counts as 0.
    return std::max(Settings::GetFloat(Key("delay"), Settings::GetFloat("services.delay", m_UsualDelay)), 0.0f);
}

RoutineHandle StandIn::Answer(Callback<bool> done) const
{
    // Absence is decided now, failure only when the wait is over, so a network lost meanwhile can
    // still turn the answer to false.
    if (IsAbsent())
        return {};
    // The process owns the wait, so that a caller who stops its own routines still gets its answer.
    const Action answer(Owner::Process(), [service = *this, done] { done(!service.IsFailing()); });
    return Routines::CallAfter(Delay(), answer, TimeMode::Unscaled);
}

WebResponse StandIn::Answer(WebResponse response) const
{
    // The failure replaces the whole response, including any delay it came with, so the delay must
    // be added afterwards.
    if (IsFailing())
        response = {.status = 503};
    response.delay += IsAbsent() ? Math::Infinity : Delay();
    return response;
}

std::string StandIn::Key(std::string_view setting) const { return fmt::format("{}.{}", m_Name, setting); }

Path StandIn::LogFile() const { return Application::DataFolder() / Key("jsonl"); }

bool StandIn::Record(Json entry) const
{
    if (!IsWorking())
        return false;
    entry.Set("time", Clock::UtcNow().ToString("o"));
    if (Files::AppendLine(LogFile(), entry.Dump()))
        return true;
    // Not an error, because errors are forwarded to a stand-in that records them.
    Log::Warning("Cannot write {}: {}", LogFile().string(), Files::LastError());
    return false;
}

std::vector<Json> StandIn::Records() const
{
    std::vector<Json> records;
    // A line that does not parse is skipped, so one damaged line does not cost the others.
    for (const std::string& line : Files::ReadLines(LogFile()))
        if (std::optional<Json> record = Json::Parse(line))
            records.push_back(std::move(*record));
    return records;
}

} // namespace Services

#pragma once

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/platform/WebRequest.h"
#include "services/Prelude.h"

namespace Services {

/// What every local stand-in shares: it answers later and on the main thread, and the settings `NAME.state` and
/// `NAME.delay` make it absent, failing or slow. Those under `services` apply to all that have none of their own.
class StandIn {
public:
    enum class Reach { Device, Network };

    /// `name` must be a literal. One that needs the network also fails while that is unreachable.
    constexpr explicit StandIn(std::string_view name, Reach reach = Reach::Network, float usualDelay = 0.05f)
        : m_Name(name), m_Reach(reach), m_UsualDelay(usualDelay)
    {}

    /// These warn, the first time they find it so, that the service is absent, failing or out of reach.
    bool IsAbsent() const;
    bool IsFailing() const;
    bool IsWorking() const { return !IsAbsent() && !IsFailing(); }
    /// In real seconds.
    float Delay() const;

    /// Tells whether it worked, after the delay and never in this frame. An absent service never answers.
    RoutineHandle Answer(Callback<bool> done) const;
    /// For a `SERVER_ROUTE`: the response after the delay, a 503 when failing, and none at all when absent.
    WebResponse Answer(WebResponse response) const;

    /// The key of one of its own settings: `Settings::GetBool(standIn.Key("fill"), true)`.
    std::string Key(std::string_view setting) const;

    /// NAME.jsonl in the data folder.
    Path LogFile() const;
    /// Adds the object, with the `time`, to the bounded log. Does nothing unless the service works.
    bool Record(Json entry) const;
    std::vector<Json> Records() const;

private:
    std::string State() const;
    /// Warns, once for each kind of trouble, that the service does not work.
    void ReportTrouble(const char* trouble) const;

    std::string_view m_Name;
    Reach m_Reach;
    float m_UsualDelay;
};

} // namespace Services

#pragma once

#include "services/analytics/AnalyticsServices.h"

/// The names of the events that a stand-in has written down, in order.
inline std::vector<std::string> EventNames(const Services::StandIn& service)
{
    std::vector<std::string> names;
    for (const Engine::Json& record : service.Records())
        if (record["call"].AsString() == "event")
            names.push_back(record["name"].AsString());
    return names;
}

/// The latest event of that name; null when there is none.
inline Engine::Json LastEvent(const Services::StandIn& service, std::string_view name)
{
    Engine::Json last;
    for (const Engine::Json& record : service.Records())
        if (record["call"].AsString() == "event" && record["name"].AsString() == name)
            last = record;
    return last;
}

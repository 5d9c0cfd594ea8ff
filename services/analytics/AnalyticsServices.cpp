/*
 * Turns calls to four simulated analytics services into JSON entries for Backend.Record, which
 * drops them unless the service works. Backend means the one in the function's own namespace, so
 * the same expression writes to a different log in each. SubscribeImpressionRevenue ties the
 * design events to the ads by listening to the mediation formats. TestGroups also hands out
 * values, which UpdateRemoteConfig must fetch before GetRemoteValue can find them.
 */
#include "services/analytics/AnalyticsServices.h"

#include "engine/content/Content.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "services/ads/AdServices.h"

namespace Services {
namespace {

// Values stay texts, so a count given as "3" is recorded as a string and not as a number.
Json ToObject(const TextValues& values)
{
    Json object = Json::Object();
    for (const auto& [name, value] : values)
        object.Set(name, value);
    return object;
}

TextValues s_UserProperties;
Json s_DefaultParameters;
bool s_DesignEventsReady = false;
bool s_TestGroupsReady = false;
Json s_TestGroupValues;

} // namespace

void AnalyticsSuite::LogEvent(std::string_view name, Json parameters)
{
    // The event's own parameters win: with a default level of 3 and an event that says 5, 5 is
    // recorded.
    for (const auto& [key, value] : s_DefaultParameters.Members())
        if (!parameters.Contains(key))
            parameters.Set(key, value);
    Backend.Record(Json::Object({{"call", "event"}, {"name", name}, {"parameters", parameters}}));
}

void AnalyticsSuite::SetUserProperty(const std::string& name, const std::string& value)
{
    // The exchange stores the new value and gives back the old one, so setting the same value
    // twice in a row records it once.
    if (std::exchange(s_UserProperties[name], value) != value)
        Backend.Record(Json::Object({{"call", "userProperty"}, {"name", name}, {"value", value}}));
}

void AnalyticsSuite::SetDefaultEventParameters(Json parameters) { s_DefaultParameters = std::move(parameters); }

void DesignEvents::Initialize()
{
    if (!std::exchange(s_DesignEventsReady, true))
        Backend.Record(Json::Object({{"call", "initialize"}, {"build", Application::Version()}}));
}

void DesignEvents::SubscribeImpressionRevenue()
{
    // A second subscription would record each impression twice.
    static bool subscribed = false;
    if (std::exchange(subscribed, true))
        return;
    using Mediation::Format;
    // A new format must be added to this list to be counted. App-open ads do not come through
    // here, as DirectNetwork reports their earnings to its own listener.
    for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner, Format::MREC})
        Mediation::EventsOf(format).RevenuePaid.Subscribe(Owner::Process(), [](const AdInfo& info) {
            Backend.Record(Json::Object({{"call", "impression"},
                                         {"network", info.NetworkName},
                                         {"format", info.AdFormat},
                                         {"unit", info.UnitId},
                                         {"revenue", info.Revenue}}));
        });
}

void DesignEvents::SetCustomDimension01(std::string_view dimension)
{
    Backend.Record(Json::Object({{"call", "dimension01"}, {"name", dimension}}));
}

void DesignEvents::NewDesignEvent(std::string_view id, std::optional<float> value, Json fields)
{
    Json entry = Json::Object({{"call", "event"}, {"name", id}});
    // Tests for presence and not for zero, so an event with the value 0 keeps it.
    if (value)
        entry.Set("value", *value);
    if (fields.Size() > 0)
        entry.Set("parameters", std::move(fields));
    Backend.Record(std::move(entry));
}

void DesignEvents::NewProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                                       std::string_view third, int score)
{
    // Indexed by ProgressionStatus, so the order must match: Fail is 2 and gives "fail".
    static constexpr std::string_view Names[] = {"start", "complete", "fail"};
    Backend.Record(Json::Object({{"call", "progression"},
                                 {"status", Names[static_cast<int>(status)]},
                                 {"levels", Json::Array({first, second, third})},
                                 {"score", score}}));
}

void DesignEvents::NewBusinessEvent(std::string_view currency, int hundredths, std::string_view itemType,
                                    std::string_view itemId, std::string_view cartType)
{
    // The amount stays a whole number of hundredths: 499 stands for 4.99 of the currency.
    Backend.Record(Json::Object({{"call", "business"},
                                 {"currency", currency},
                                 {"amount", hundredths},
                                 {"itemType", itemType},
                                 {"itemId", itemId},
                                 {"cartType", cartType}}));
}

void TestGroups::Initialize()
{
    // Until the answer comes, IsInitialized keeps its earlier result; a failing service makes it
    // false.
    Backend.Answer({Owner::Process(), [](bool worked) { s_TestGroupsReady = worked; }});
}

bool TestGroups::IsInitialized() { return s_TestGroupsReady; }

void TestGroups::UpdateRemoteConfig(Action done)
{
    // The callback runs whether or not the update worked. After a failure the values from an
    // earlier update stay in place.
    const auto onAnswer = [done](bool worked) {
        // The setting replaces the file as a whole, without merging key by key.
        if (worked && Settings::Has(Backend.Key("values")))
            s_TestGroupValues = Settings::Get(Backend.Key("values"));
        else if (worked)
            s_TestGroupValues =
                Json::Parse(Content::ReadText("services/test_groups.json").value_or("")).value_or(Json());
        done();
    };
    Backend.Answer({Owner::Process(), onAnswer});
}

std::string TestGroups::GetRemoteValue(std::string_view key)
{
    const Json& value = s_TestGroupValues.Get(key);
    // Texts come back bare, where Dump would put quotes around them. Other kinds come back as
    // JSON, so the number 3 gives "3".
    return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
}

void TestGroups::CustomEvent(std::string_view name, const TextValues& parameters)
{
    Backend.Record(Json::Object({{"call", "event"}, {"name", name}, {"parameters", ToObject(parameters)}}));
}

void TestGroups::ProgressionEvent(bool completed, std::string_view environment, std::string_view stage,
                                  std::string_view value)
{
    // These words differ from the "complete" and "fail" of DesignEvents, which matters to anything
    // that reads both logs.
    Backend.Record(Json::Object({{"call", "progression"},
                                 {"status", completed ? "completed" : "failed"},
                                 {"environment", environment},
                                 {"stage", stage},
                                 {"value", value}}));
}

void TestGroups::AdRevenue(std::string_view adType, std::string_view network, std::string_view unitId,
                           std::string_view placement, double revenue)
{
    Backend.Record(Json::Object({{"call", "adRevenue"},
                                 {"adType", adType},
                                 {"network", network},
                                 {"unitId", unitId},
                                 {"placement", placement},
                                 {"revenue", revenue}}));
}

void TestGroups::InAppPurchase(std::string_view store, std::string_view currency, float price,
                               std::string_view productId, std::string_view category)
{
    // The price is recorded as it comes, not in hundredths as in NewBusinessEvent.
    Backend.Record(Json::Object({{"call", "purchase"},
                                 {"store", store},
                                 {"currency", currency},
                                 {"price", price},
                                 {"productId", productId},
                                 {"category", category}}));
}

void Attribution::SendEvent(std::string_view name, const TextValues& values)
{
    Backend.Record(Json::Object({{"call", "event"}, {"name", name}, {"parameters", ToObject(values)}}));
}

void Attribution::LogAdRevenue(std::string_view network, int mediationNetwork, std::string_view currency,
                               double revenue, const TextValues& values)
{
    // The revenue stays a number at the top level, while the extra values go as texts under
    // "parameters", where they cannot overwrite it.
    Backend.Record(Json::Object({{"call", "adRevenue"},
                                 {"network", network},
                                 {"mediationNetwork", mediationNetwork},
                                 {"currency", currency},
                                 {"revenue", revenue},
                                 {"parameters", ToObject(values)}}));
}

} // namespace Services

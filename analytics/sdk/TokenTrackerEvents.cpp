/*
 * Loads the two token assets and answers lookups of event tokens. The settings asset holds plain
 * lists; `Instance` loads it on the first call and runs `Init`, which turns each list into a map
 * keyed by style, or by a hash of two styles and a value. The three `TryGet` methods read those
 * maps through `TokenOf`, so they find nothing until `Init` has run.
 */
#include "analytics/sdk/TokenTrackerEvents.h"

#include "engine/content/Register.h"

namespace Orvanta {
namespace {

// Yields nothing both when the map is not built yet and when it lacks the key, so callers cannot
// tell the two apart.
template<class Key, class Info>
std::optional<std::string> TokenOf(const std::optional<OrderedMap<Key, Info>>& set, const Key& key)
{
    if (!set)
        return std::nullopt;
    const auto found = set->find(key);
    // An entry with an empty token gives a present but empty string, so a result that has a value
    // may still hold no token.
    return found == set->end() ? std::nullopt : std::optional(found->second.EventToken);
}

} // namespace

REGISTER(TokenTrackerEvents, first_open, level_1_start, level_1_end, level_2_start, level_2_end, level_3_start,
         level_3_end, level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end,
         level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end, level_90_end,
         level_100_end, level_110_end, level_120_end, level_130_end, level_140_end, level_150_end, ad_impression_1,
         ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30, ad_impression_40,
         ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90, ad_impression_100,
         first_visit_shop, first_shop_ad_reward);

Ref<TokenTrackerEvents> TokenTrackerEvents::singleton()
{
    // Loaded on the first call and kept for the process. A null result is kept too: the load is
    // not tried again.
    static const Ref<TokenTrackerEvents> _singleton = Assets::TryLoad<TokenTrackerEvents>("Orvanta/TokenTrackerEvents");
    return _singleton;
}

} // namespace Orvanta

namespace Orvanta::Core::AnalyticsCommon {

REGISTER(TokenTrackerEventSettings, _firstOpenEventInfos, _specificValueEventInfos, _iapEventInfos,
         _iapCommonEventToken);

Ref<TokenTrackerEventSettings> TokenTrackerEventSettings::Instance()
{
    if (!_instance) {
        _instance = Assets::TryLoad<Self>("Orvanta/TokenTrackerEventSettings");
        if (!_instance)
            _instance = Assets::Create<Self>();
        // Runs for the loaded and the created asset alike, so all three maps exist even when they
        // hold nothing.
        _instance->Init();
    }
    return _instance;
}

void TokenTrackerEventSettings::Init()
{
    // A later entry for the same happening replaces an earlier one; entries with empty tokens still count as found,
    // except for purchases.
    if (!_firstOpenEventInfoSet) {
        _firstOpenEventInfoSet.emplace();
        for (const FirstOpenEventInfo& info : _firstOpenEventInfos)
            if (info.FirstOpenStyleEnum != EFirstOpenStyle::Unknown)
                _firstOpenEventInfoSet->insert_or_assign(info.FirstOpenStyleEnum, info);
    }
    if (!_specificValueEventInfoSet) {
        _specificValueEventInfoSet.emplace();
        for (const SpecificValueEventInfo& info : _specificValueEventInfos)
            if (info.ValueStyleEnum != ESpecificValueStyle::Unknown &&
                info.ActionStyleEnum != ESpecificActionStyle::Unknown)
                _specificValueEventInfoSet->insert_or_assign(
                    GetHashCode(info.ValueStyleEnum, info.ActionStyleEnum, info.Value), info);
    }
    // Since empty tokens are skipped here, a `NoAds` entry with a token survives a later one
    // without; in the two lists above, the later entry would win.
    if (!_iapEventInfoSet) {
        _iapEventInfoSet.emplace();
        for (const IapEventInfo& info : _iapEventInfos)
            if (info.ActionStyleEnum != EIapActionStyle::Unknown && !info.EventToken.empty())
                _iapEventInfoSet->insert_or_assign(info.ActionStyleEnum, info);
    }
}

int TokenTrackerEventSettings::GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value)
{
    // `Level`, `End` and 5 give the text "10_2_5". The underscores keep numbers from running
    // together, as 1 and 12 would with 11 and 2. The result of `std::hash` may differ between
    // library builds, so the key serves only the running process and must not be stored.
    const std::string text =
        fmt::format("{}_{}_{}", static_cast<int>(valueStyle), static_cast<int>(actionStyle), value);
    return static_cast<int>(std::hash<std::string>{}(text));
}

std::optional<std::string> TokenTrackerEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const
{
    return TokenOf(_firstOpenEventInfoSet, style);
}

std::optional<std::string> TokenTrackerEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                               ESpecificActionStyle actionStyle,
                                                                               int value) const
{
    return TokenOf(_specificValueEventInfoSet, GetHashCode(valueStyle, actionStyle, value));
}

std::optional<std::string> TokenTrackerEventSettings::TryGetIapEventToken(EIapActionStyle style) const
{
    return TokenOf(_iapEventInfoSet, style);
}

} // namespace Orvanta::Core::AnalyticsCommon

#include "analytics/sdk/TokenTrackerEvents.h"

#include "engine/content/Register.h"

namespace Orvanta {
namespace {

template<class Info, class Matches>
std::optional<std::string> LastToken(const std::vector<Info>& infos, Matches matches)
{
    const auto found = std::find_if(infos.rbegin(), infos.rend(), matches);
    return found == infos.rend() ? std::nullopt : std::optional(found->EventToken);
}

} // namespace

REGISTER(TokenTrackerEvents, first_open, level_1_start, level_1_end, level_2_start, level_2_end, level_3_start,
         level_3_end, level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end,
         level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end, level_90_end,
         level_100_end, level_110_end, level_120_end, level_130_end, level_140_end, level_150_end, ad_impression_1,
         ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30, ad_impression_40,
         ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90, ad_impression_100,
         first_visit_shop, first_shop_ad_reward);
REGISTER(TokenTrackerEventSettings, _firstOpenEventInfos, _specificValueEventInfos, _iapEventInfos,
         _iapCommonEventToken);

Ref<TokenTrackerEvents> TokenTrackerEvents::singleton()
{
    static const Ref<TokenTrackerEvents> _singleton = Assets::TryLoad<TokenTrackerEvents>("Orvanta/TokenTrackerEvents");
    return _singleton;
}

Ref<TokenTrackerEventSettings> TokenTrackerEventSettings::Instance()
{
    static Ref<TokenTrackerEventSettings> _instance = Assets::TryLoad<Self>("Orvanta/TokenTrackerEventSettings");
    if (!_instance)
        _instance = Assets::Create<Self>();
    return _instance;
}

std::optional<std::string> TokenTrackerEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const
{
    return LastToken(_firstOpenEventInfos, [&](const FirstOpenEventInfo& info) {
        return style != EFirstOpenStyle::Unknown && info.FirstOpenStyleEnum == style;
    });
}

std::optional<std::string> TokenTrackerEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                               ESpecificActionStyle actionStyle,
                                                                               int value) const
{
    if (valueStyle == ESpecificValueStyle::Unknown || actionStyle == ESpecificActionStyle::Unknown)
        return std::nullopt;
    return LastToken(_specificValueEventInfos, [&](const SpecificValueEventInfo& info) {
        return info.ValueStyleEnum == valueStyle && info.ActionStyleEnum == actionStyle && info.Value == value;
    });
}

std::optional<std::string> TokenTrackerEventSettings::TryGetIapEventToken(EIapActionStyle style) const
{
    return LastToken(_iapEventInfos, [&](const IapEventInfo& info) {
        return style != EIapActionStyle::Unknown && info.ActionStyleEnum == style && !info.EventToken.empty();
    });
}

} // namespace Orvanta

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

REGISTER(TokenTrackerEvents, Tokens);
REGISTER(TokenTrackerEventSettings, _firstOpenEventInfos, _specificValueEventInfos, _iapEventInfos,
         _iapCommonEventToken);

Ref<TokenTrackerEvents> TokenTrackerEvents::singleton()
{
    return Assets::TryLoad<TokenTrackerEvents>("Orvanta/TokenTrackerEvents");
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

#pragma once

#include "sdk/Prelude.h"

#include <optional>

namespace Orvanta {

ENGINE_ENUM(EFirstOpenStyle, Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3);
ENGINE_ENUM(ESpecificValueStyle, Unknown = 0, Level = 10, User_Level = 11, AdImpression_All = 20,
            AdImpression_Interstitial = 21, AdImpression_RewardedVideo = 22, AdImpression_Banner = 23);
ENGINE_ENUM(ESpecificActionStyle, Unknown = 0, Start = 1, End = 2, Allways = 3);
ENGINE_ENUM(EIapActionStyle, Unknown = 0, NoAds = 1);

/// The event-token tracker's token for each milestone, by the milestone's name: "first_open", "level_20_end".
class TokenTrackerEvents : public Asset {
    ENGINE_TYPE(TokenTrackerEvents, Asset)

public:
    static Ref<TokenTrackerEvents> singleton();

    OrderedMap<std::string, std::string> Tokens;
};

/// The tracker's tokens by kind of happening. Where entries repeat, the last one holds.
class TokenTrackerEventSettings : public Asset {
    ENGINE_TYPE(TokenTrackerEventSettings, Asset)

public:
    /// An empty asset when the game ships none.
    static Ref<TokenTrackerEventSettings> Instance();

    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
    std::optional<std::string> TryGetIapEventToken(EIapActionStyle style) const;
    bool HasIapCommonEventToken() const { return !_iapCommonEventToken.empty(); }
    const std::string& IapCommonEventToken() const { return _iapCommonEventToken; }

private:
    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum{};
        std::string EventToken;
        FIELDS(FirstOpenStyleEnum, EventToken)
    };
    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum{};
        ESpecificActionStyle ActionStyleEnum{};
        int Value = 0;
        std::string EventToken;
        FIELDS(ValueStyleEnum, ActionStyleEnum, Value, EventToken)
    };
    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum{};
        std::string EventToken;
        FIELDS(ActionStyleEnum, EventToken)
    };

    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;
    std::string _iapCommonEventToken;
};

} // namespace Orvanta

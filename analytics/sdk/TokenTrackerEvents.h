/*
 * Declares two assets that map game happenings to tracker tokens. `TokenTrackerEvents` has one
 * named field for each milestone, while `TokenTrackerEventSettings` holds lists of entries that
 * are searched by enum and value. The lists are the data; the optional maps beside them are
 * derived from them once, by `Init`, and serve the lookups. Callers should get the settings
 * through `Instance`, which has the maps ready.
 */
#pragma once

#include "sdk/Prelude.h"

#include <optional>

namespace Orvanta::Core::AnalyticsCommon {

ENGINE_ENUM(EFirstOpenStyle, Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3);
// The numbers go into the text that `GetHashCode` hashes, so two styles must not share one.
ENGINE_ENUM(ESpecificValueStyle, Unknown = 0, Level = 10, User_Level = 11, AdImpression_All = 20,
            AdImpression_Interstitial = 21, AdImpression_RewardedVideo = 22, AdImpression_Banner = 23);
ENGINE_ENUM(ESpecificActionStyle, Unknown = 0, Start = 1, End = 2, Allways = 3);
ENGINE_ENUM(EIapActionStyle, Unknown = 0, NoAds = 1);

} // namespace Orvanta::Core::AnalyticsCommon

namespace Orvanta {

using Core::AnalyticsCommon::EFirstOpenStyle;
using Core::AnalyticsCommon::EIapActionStyle;
using Core::AnalyticsCommon::ESpecificActionStyle;
using Core::AnalyticsCommon::ESpecificValueStyle;

/// The event-token tracker's token for each milestone event.
class TokenTrackerEvents : public Asset {
    ENGINE_TYPE(TokenTrackerEvents, Asset)

public:
    // Callers must allow for null: unlike `TokenTrackerEventSettings::Instance`, this puts no
    // empty asset in place of one that did not load.
    static Ref<TokenTrackerEvents> singleton();

    std::string first_open;
    // Only levels 1 to 3 have a start token. End tokens go one by one up to level 10, then by tens
    // up to 150, so level 15 has none.
    std::string level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end;
    std::string level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end;
    std::string level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
        level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end, level_150_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;
    std::string first_visit_shop, first_shop_ad_reward;
};

} // namespace Orvanta

namespace Orvanta::Core::AnalyticsCommon {

/// The tracker's tokens by kind of happening. Where entries repeat, the last one holds.
class TokenTrackerEventSettings : public Asset {
    ENGINE_TYPE(TokenTrackerEventSettings, Asset)

public:
    /// An empty asset when the game ships none.
    static Ref<TokenTrackerEventSettings> Instance();

    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    // Looks for the exact value, not a threshold: an entry for 10 does not answer for 11.
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
    // A token found here is not empty, because `Init` drops purchase entries without one.
    std::optional<std::string> TryGetIapEventToken(EIapActionStyle style) const;
    bool HasIapCommonEventToken() const { return !_iapCommonEventToken.empty(); }
    const std::string& IapCommonEventToken() const { return _iapCommonEventToken; }

    /// Builds each lookup once; `Instance` does it on load.
    void Init();
    /// The lookup key of a value style, action style and value.
    static int GetHashCode(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle, int value);

private:
    struct FirstOpenEventInfo {
        // An entry whose style is left unset stays `Unknown`, and `Init` passes over it.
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

    // Order matters in these lists, since a later entry can replace an earlier one in the maps.
    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;
    std::string _iapCommonEventToken;

    // No value means not built yet, which differs from a built map without entries. `Init` skips a
    // map that exists, so changes made to the lists afterwards do not reach the lookups.
    std::optional<OrderedMap<EFirstOpenStyle, FirstOpenEventInfo>> _firstOpenEventInfoSet;
    // Keyed by `GetHashCode` of the entry's two styles and value.
    std::optional<OrderedMap<int, SpecificValueEventInfo>> _specificValueEventInfoSet;
    std::optional<OrderedMap<EIapActionStyle, IapEventInfo>> _iapEventInfoSet;

    static inline Ref<TokenTrackerEventSettings> _instance;
};

} // namespace Orvanta::Core::AnalyticsCommon

namespace Orvanta {
using Core::AnalyticsCommon::TokenTrackerEventSettings;
} // namespace Orvanta

#pragma once

#include "engine/core/DateTime.h"
#include "sdk/Prelude.h"
#include "sdk/core/UserData.h"

namespace Orvanta {

/// The player as the SDK knows them, kept apart from the game's save. The record is loaded on first use. Setters
/// change memory only, until `Save`.
class User {
public:
    /// With `dataClear`, reads the files again and drops what was not saved.
    static void Init(bool dataClear);
    /// Writes only after a change; what could not be written is tried again by the next call.
    static void Save();

    static int Stage() { return Data().stage; }
    static void SetStage(int value) { Edit().stage = value; }
    static int CurStage() { return Data().cur_stage; }
    static void SetCurStage(int value) { Edit().cur_stage = value; }
    static int Level() { return Data().level; }
    static void SetLevel(int value) { Edit().level = value; }

    static int AdImpressionCount() { return Data().adimpressionCount; }
    static void SetAdImpressionCount(int value) { Edit().adimpressionCount = value; }
    static int IsImpressionCount() { return Data().isimpressionCount; }
    static void SetIsImpressionCount(int value) { Edit().isimpressionCount = value; }
    static int RvImpressionCount() { return Data().rvimpressionCount; }
    static void SetRvImpressionCount(int value) { Edit().rvimpressionCount = value; }
    static int PurchaseCount() { return Data().purchaseCount; }
    static void SetPurchaseCount(int value) { Edit().purchaseCount = value; }

    static float LastRvRev() { return Data().lastRvRev; }
    static void SetLastRvRev(float value) { Edit().lastRvRev = value; }
    static float TotalIaaRev() { return Data().totalIaaRev; }
    static void SetTotalIaaRev(float value) { Edit().totalIaaRev = value; }
    static float TotalAdRvRev() { return Data().totalAdRvRev; }
    static void SetTotalAdRvRev(float value) { Edit().totalAdRvRev = value; }
    static float TotalIapRev() { return Data().totalIapRev; }
    static void SetTotalIapRev(float value) { Edit().totalIapRev = value; }

    /// Empty before the record is loaded.
    static std::string BACKEND_UID() { return _data ? _data->fb_id : ""; }
    static void SetIsRewardShown(bool value) { Edit().is_reward_shown = value; }
    static bool NoAds() { return Data().no_ads; }
    static void SetNoAds(bool value);
    static bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
    static void SetIsOnOpenAppAds(bool value);

    /// The local time of the last full-screen advertisement, or else of the first use. Never stored.
    static DateTime& LastAdTime();
    /// In decimal, of any length.
    static const std::string& BigCoin() { return _bigCoin; }

    /// Called, when one is given, at each change of the remove-ads flag.
    static inline Action RefreshNoAds;
    static inline Event<int> OnChangedCoinEvent;
    static inline Event<const std::string&> OnChangeBigCoinEvent;

private:
    static const UserData& Data();
    static UserData& Edit();

    static inline std::optional<UserData> _data;
    static inline bool _dirty = false;
    static inline int _lastLoseCoin = 0;
    static inline std::string _bigCoin = "0";
};

} // namespace Orvanta

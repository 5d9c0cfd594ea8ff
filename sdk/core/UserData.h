#pragma once

#include "engine/core/Type.h"

#include <string>
#include <vector>

namespace Orvanta {

/// The SDK's stored record of the player. The fields' names and order are the file's.
struct UserData {
    /// Gives a fresh record, saved at once, when the file is missing or damaged.
    static UserData LoadFromLocal();
    bool SaveToLocal();
    void InitCPBannerInfo();

    /// The hours by which local time is ahead of UTC.
    static double CalculateTimeOffset();
    static double SanitizeTimeOffset(double hours);

    int score = 0;
    int last_ranking = 0;
    /// The backend's id for the user.
    std::string fb_id;
    int color = -1;
    int skin = -1;
    int item = -1;
    int coin = 0;
    int key = 0;
    int stage = 1;
    int cur_stage = 1;
    int level = 1;
    int purchaseCount = 0;
    float totalIapRev = 0;
    float totalIaaRev = 0;
    float totalAdRvRev = 0;
    float lastRvRev = 0;
    int adimpressionCount = 0;
    int rvimpressionCount = 0;
    int isimpressionCount = 0;
    std::string nick_name;
    std::string country = "US";
    std::string createTime;
    std::string updateTime;
    std::vector<int> banner_total_cnt;
    std::vector<int> banner_daily_cnt;
    std::vector<int> banner_daily_time;
    std::vector<int> skin_piece_cnt = std::vector<int>(101);
    std::vector<bool> skin_unlock = std::vector<bool>(101);
    std::vector<bool> skin_find = std::vector<bool>(101);
    bool is_country_unlocked = false;
    bool is_reward_shown = false;
    bool no_ads = false;
    int roundCoin = 0;
    bool isOnOpenAppAds = false;
    std::string timeOffsetStr;

    FIELDS(score, last_ranking, fb_id, color, skin, item, coin, key, stage, cur_stage, level, purchaseCount,
           totalIapRev, totalIaaRev, totalAdRvRev, lastRvRev, adimpressionCount, rvimpressionCount, isimpressionCount,
           nick_name, country, createTime, updateTime, banner_total_cnt, banner_daily_cnt, banner_daily_time,
           skin_piece_cnt, skin_unlock, skin_find, is_country_unlocked, is_reward_shown, no_ads, roundCoin,
           isOnOpenAppAds, timeOffsetStr)

    double _timeOffset = 0;
};

} // namespace Orvanta

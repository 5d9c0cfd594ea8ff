/*
 * Reads the player's record from one local save and writes it back as JSON. Loading lays the saved
 * values over a struct of defaults, fills the banner counters if they are empty and brings the
 * time offset into range. The record is then saved again only if the counters were filled or the
 * offset had to be corrected.
 */
#include "sdk/core/UserData.h"

#include "engine/core/DateTime.h"
#include "engine/core/JsonFields.h"
#include "sdk/core/FileSaveUtil.h"
#include "sdk/util/CollectionExtensions.h"

#include <algorithm>

namespace Orvanta {
namespace {

using namespace Engine;

constexpr std::string_view FileName = "UserData";
constexpr size_t BannerCount = 11;

std::string LocalTimeText() { return Clock::Now().ToString("M/d/yyyy h:mm:ss tt"); }

} // namespace

UserData UserData::LoadFromLocal()
{
    UserData data;
    // Set before the JSON is read, so that a stored creation time can replace it.
    data.createTime = LocalTimeText();
    FromJson(Json::Parse(FileSaveUtil::Load(FileName, true, true)).value_or(Json()), data);

    // This also holds for a new record.
    const bool incomplete = data.banner_total_cnt.empty();
    if (incomplete)
        data.InitCPBannerInfo();

    const double offset = CollectionExtensions::IsNullOrEmpty(data.timeOffsetStr)
                              ? CalculateTimeOffset()
                              : CollectionExtensions::DoubleValue(data.timeOffsetStr, 0);
    data._timeOffset = SanitizeTimeOffset(offset);
    data.timeOffsetStr = Numbers::ToString(data._timeOffset);

    if (incomplete || data._timeOffset != offset)
        data.SaveToLocal();
    return data;
}

bool UserData::SaveToLocal()
{
    updateTime = LocalTimeText();
    return FileSaveUtil::Save(FileName, ToJson(*this).Dump(), true, true);
}

void UserData::InitCPBannerInfo()
{
    banner_total_cnt = banner_daily_cnt = banner_daily_time = std::vector<int>(BannerCount);
}

double UserData::CalculateTimeOffset() { return std::round(Clock::LocalOffset().TotalHours() * 100) / 100; }

// Clamping alone would let NaN through, so NaN and the infinities become 0, while 20 becomes 15.
double UserData::SanitizeTimeOffset(double hours) { return std::isfinite(hours) ? std::clamp(hours, -15.0, 15.0) : 0; }

} // namespace Orvanta

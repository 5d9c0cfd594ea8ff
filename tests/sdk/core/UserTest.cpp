/*
 * Follows the user record from memory to its stored form and back: setters change User, Save
 * writes the change, and Init(true) reads the record again. Stored goes round User and parses the
 * saved text, so a test can tell what is in memory from what was written. The base64 test covers
 * the text encoding by itself.
 */
#include "sdk/core/User.h"

#include "engine/core/Json.h"
#include "sdk/core/ExtensionMethod.h"
#include "sdk/core/FileSaveUtil.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;

namespace {

class SdkUser : public EngineTest {
protected:
    static Json Stored() { return Json::Parse(FileSaveUtil::Load("UserData", true, true)).value_or(Json()); }
    Path File() const { return DataFolder() / "VQBzAGUAcgBEAGEAdABhAA=="; }
};

TEST_F(SdkUser, TheFirstUseWritesAFreshRecord)
{
    // 345 minutes are 5 hours 45 minutes: createTime is written in local time, and the offset is
    // stored in hours, as 5.75.
    Clock::SetLocalOffset(TimeSpan::FromMinutes(345));
    EXPECT_FALSE(User::NoAds());
    ASSERT_TRUE(Files::Exists(File()));
    const Json record = Stored();
    EXPECT_THAT(record.Dump(), testing::StartsWith(R"({"score":0,"last_ranking":0,"fb_id":"","color":-1,)"));
    EXPECT_EQ(record["stage"].AsInt(), 1);
    EXPECT_EQ(record["createTime"].AsString(), "1/15/2025 5:45:00 PM");
    EXPECT_EQ(record["banner_daily_time"].Size(), 11u);
    EXPECT_EQ(record["skin_find"].Size(), 101u);
    EXPECT_EQ(record["timeOffsetStr"].AsString(), "5.75");
}

TEST_F(SdkUser, AFailedSaveIsTriedAgainAndAnIdleOneWritesNothing)
{
    int refreshes = 0;
    User::RefreshNoAds = {Owner::Process(), [&] { ++refreshes; }};
    // The leading zero is gone when the value is read back, which leaves 30 digits, more than an
    // int64_t can hold.
    FileSaveUtil::Save("UserData_BigCoin", "0123456789012345678901234567890", true, true);
    User::SetNoAds(true);
    User::SetTotalIapRev(4.99f);

    ExpectError("[FileSaveUtil - Save]");
    Files::FailWrites([](const Path&) { return true; });
    User::Save();
    Files::FailWrites({});
    EXPECT_EQ(Stored()["no_ads"], Json(false));
    // No setter runs between the two saves, so the failed one must have left the change pending.
    User::Save();
    User::Init(true);
    EXPECT_TRUE(User::NoAds());
    EXPECT_EQ(User::TotalIapRev(), 4.99f);
    EXPECT_EQ(User::BigCoin(), "123456789012345678901234567890");

    Files::Remove(File());
    // The flag is already true: nothing becomes pending, Save creates no file, and the refresh
    // callback does not run a second time.
    User::SetNoAds(true);
    User::Save();
    EXPECT_FALSE(Files::Exists(File()));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(SdkUser, OldAndDamagedRecordsAreMended)
{
    // An offset of 20 is cut to 15 and the record is rewritten, which adds updateTime; 5.5 is kept
    // and the stored text stays as it was.
    for (const auto& [offset, kept, rewritten] : {std::tuple{"20", "15", true}, {"5.5", "5.5", false}}) {
        const Json old =
            Json::Object({{"level", 7}, {"banner_total_cnt", Json::Array({1})}, {"timeOffsetStr", offset}});
        FileSaveUtil::Save("UserData", old.Dump(), true, true);
        User::Init(true);
        EXPECT_EQ(std::pair(User::Level(), User::Stage()), std::pair(7, 1));
        EXPECT_EQ(Stored()["timeOffsetStr"].AsString(), kept);
        EXPECT_EQ(Stored().Contains("updateTime"), rewritten);
    }
    ExpectError("[FileSaveUtil - Load] fileName: UserData");
    Files::Replace(File(), "not base64!");
    User::Init(true);
    EXPECT_EQ(Stored()["level"].AsInt(), 1);
}

TEST(SdkBase64, GoesThroughUtf16)
{
    EXPECT_EQ(ExtensionMethod::EncodeToBase64("a게🦀"), "YQCMrD7YgN0=");
    EXPECT_EQ(ExtensionMethod::DecodeFromBase64("YQCMrD7YgN0="), "a게🦀");
    // Four characters carry three bytes: one 16-bit unit that is no character by itself and half
    // of another. Each becomes U+FFFD.
    EXPECT_EQ(ExtensionMethod::DecodeFromBase64("Pthh"), "\uFFFD\uFFFD");
}

} // namespace

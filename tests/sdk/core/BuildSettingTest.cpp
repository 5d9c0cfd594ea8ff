#include "sdk/core/BuildSetting.h"

#include "engine/content/Content.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;

namespace {

using BuildSettingTest = EngineTest;

TEST_F(BuildSettingTest, PairedIdsFollowThePlatform)
{
    EXPECT_EQ(BuildSetting::STATIC_SHEET_NAME(), "pelanor");
    EXPECT_THAT(BuildSetting::BANNER_AD_ID(), testing::EndsWith("banner-aos"));
    Settings::Set("device.platform", "ios");
    EXPECT_THAT(BuildSetting::BANNER_AD_ID(), testing::EndsWith("banner-ios"));
    EXPECT_THAT(BuildSetting::OFFERWALL_SDK_KEY(), testing::EndsWith("aos"));
}

TEST_F(BuildSettingTest, WithoutTheAssetEverythingIsEmpty)
{
    Content::AddFile("Orvanta/BuildSetting.yaml", "asset: ErrorReporterConfig");
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "");
}

} // namespace

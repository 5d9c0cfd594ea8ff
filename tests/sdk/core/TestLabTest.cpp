#include "engine/platform/Settings.h"
#include "sdk/core/TestLabManager.h"
#include "tests/support/EngineTest.h"

using namespace Orvanta;

namespace {

using SdkTestLab = EngineTest;

// The only reader of the device's mark in this process, so its first answer is the one under test.
TEST_F(SdkTestLab, TheCloudLabMarkIsReadOnceAndKept)
{
    Settings::Set("device.cloudTestLab", "true");
    EXPECT_TRUE(TestLabManager::IsCloudTestLab());
    Settings::Set("device.cloudTestLab", "false");
    EXPECT_TRUE(TestLabManager::IsCloudTestLab());
}

} // namespace

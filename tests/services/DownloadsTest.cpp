/*
 * Follows a content pack through its life: size query, download, caching, damage, clearing and
 * failure. The fixture registers one pack holding Far Isle, while Home Isle belongs to no pack,
 * and the tests address the pack by its own name or by its scene's. Operations finish only as the
 * engine steps, so results are read through Await.
 */
#include "services/downloads/Downloads.h"

#include "engine/content/Content.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineTest.h"

using namespace Services;

namespace {

class DownloadsTest : public EngineTest {
protected:
    DownloadsTest()
    {
        Content::AddFile("far/Far Isle.scene.yaml", "objects: [{name: Palm}]");
        Content::AddFile("Home Isle.scene.yaml", "objects: []");
        Content::AddFile("isles.yaml", "{asset: ContentPack, m_Scenes: [Far Isle], m_Megabytes: 16}");
    }

    DownloadOperation Await(const std::shared_ptr<DownloadOperation>& operation)
    {
        // Even an operation with nothing to do may not be done on return, so callers can rely on a
        // later completion.
        EXPECT_FALSE(operation->IsDone);
        EXPECT_TRUE(StepUntil([&] { return operation->IsDone; }));
        return *operation;
    }
};

TEST_F(DownloadsTest, APackIsFetchedOnceUntilItsCacheIsLost)
{
    EXPECT_EQ(Await(Downloads::GetSize("Far Isle")).Size, 16 << 20);
    const auto download = Downloads::Start("isles");
    Advance(1.2);
    EXPECT_NEAR(download->Progress, 0.5f, 0.03f);
    // Asking for the scene while its pack is loading joins the running operation instead of
    // starting another.
    EXPECT_EQ(Downloads::Start("Far Isle"), download);
    EXPECT_TRUE(Await(download).Succeeded());
    EXPECT_EQ(Await(Downloads::GetSize("isles")).Size, 0);

    const Path cached = Downloads::CacheFolder() / "isles.pack";
    EXPECT_THAT(Files::Read(cached).value_or(""), testing::HasSubstr("Palm"));
    // A cached file with the wrong content counts as not downloaded, so the whole pack, 16 << 20 =
    // 16777216 bytes, is fetched again.
    Files::Replace(cached, "damaged");
    EXPECT_EQ(Await(Downloads::Start("isles")).Size, 16 << 20);
    EXPECT_TRUE(Downloads::IsOnDevice("Far Isle"));
    Downloads::ClearCache();
    EXPECT_FALSE(Downloads::IsOnDevice("Far Isle"));
}

TEST_F(DownloadsTest, FailuresEndAndCanBeRetried)
{
    const std::pair<const char*, Json> faults[] = {
        {"network.reachable", false}, {"downloads.state", "failing"}, {"downloads.state", "absent"}};
    for (const auto& [key, value] : faults) {
        Settings::Set(key, value);
        EXPECT_TRUE(Await(Downloads::Start("isles")).Failed) << value.Dump();
        EXPECT_EQ(Await(Downloads::GetSize("isles")).Size, 16 << 20);
        // This scene is in no pack, so it succeeds under each of the faults.
        EXPECT_TRUE(Await(Downloads::Start("Home Isle")).Succeeded());
        Settings::Reload();
    }
    Files::FailWrites([](const Path&) { return true; });
    EXPECT_TRUE(Await(Downloads::Start("isles")).Failed);
    Files::FailWrites({});

    EXPECT_TRUE(Await(Downloads::Start("isles")).Succeeded());
    EXPECT_TRUE(Await(Downloads::Start("nowhere")).Failed);
}

} // namespace

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "tests/support/GameTest.h"

#if defined(__SANITIZE_ADDRESS__)
#define PELANOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELANOR_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef PELANOR_ADDRESS_SANITIZER
#define PELANOR_ADDRESS_SANITIZER 0
#endif

namespace Pelanor {
namespace {

struct Footprint {
    int objects = 0;
    int64_t resident = 0;
};

using LevelSwitchSoak = GameTest;

TEST_F(LevelSwitchSoak, TwentySwitchesLeaveMemoryAndLiveObjectsFlat)
{
    WriteSettings("downloads: {preinstalled: true}");
    Launch(Preset("Chapter 2"), [](Player& player) {
        WaitForControl(player);
        // Both chapters in turn; each one's visits are compared with its own.
        constexpr int Switches = 20;
        std::vector<Footprint> visits;
        for (int visit = 0; visit < Switches; ++visit) {
            LevelManager::Instance->LoadChapter(visit % 2 ? ChapterId::Chapter2 : ChapterId::Chapter1);
            WaitForControl(player);
            // Long enough for the level's spawns and the freed scene's last frees to settle.
            player.Advance(5);
            visits.push_back({LiveObjectCount(), Device::ResidentBytes()});
            fmt::print("switch {}: {} live objects, {:.1f} MB resident\n", visit + 1, visits.back().objects,
                       static_cast<double>(visits.back().resident) / (1 << 20));
        }
        // The first visit of each fills caches and pools; after that a level's footprint must not grow.
        for (int chapter = 0; chapter < 2; ++chapter) {
            const Footprint& early = visits[2 + chapter];
            const Footprint& late = visits[Switches - 2 + chapter];
            // The prey on the shore come and go by a few dozen.
            EXPECT_LE(late.objects, early.objects + 40) << "chapter " << chapter + 1;
#if !PELANOR_ADDRESS_SANITIZER
            // Under the address sanitizer freed memory waits in quarantine, so the resident set says nothing.
            EXPECT_LE(late.resident, early.resident + (4 << 20)) << "chapter " << chapter + 1;
#endif
        }
    });
}

} // namespace
} // namespace Pelanor

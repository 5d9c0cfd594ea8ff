#include "engine/render/ParticleSystem.h"
#include "game/data/pools/ParticlePlayers.h"
#include "tests/support/GameTest.h"

namespace Pelanor {
namespace {

TEST_F(GameTest, TheVolcanoEruptsNowAndThen)
{
    Start([](Player& player) {
        Ref<TimedParticlePlayer> volcano;
        for (const auto& candidate : FindComponents<TimedParticlePlayer>())
            if (Math::Distance(candidate->GetTransform()->Position(), Vec3(0, 0, 418)) < 0.1f)
                volcano = candidate;
        ASSERT_TRUE(volcano);
        const auto eruption = volcano->GetTransform()->Find("Eruption")->GetComponent<ParticleSystem>();
        Teleport(player, {0, 0, 411});

        // Never before its shortest pause, and always by its longest.
        player.Advance(2.5);
        EXPECT_FALSE(eruption->IsPlaying());
        ASSERT_TRUE(player.StepUntil([&] { return eruption->IsPlaying(); }, 6));
        player.Advance(0.35);
        player.Screenshot("world/volcano eruption");
        ASSERT_TRUE(player.StepUntil([&] { return !eruption->IsPlaying(); }, 3));
        EXPECT_TRUE(player.StepUntil([&] { return eruption->IsPlaying(); }, 8.5));
    });
}

} // namespace
} // namespace Pelanor

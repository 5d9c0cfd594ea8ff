#include "engine/render/ParticleSystem.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/world/foraging/ForageManager.h"
#include "game/world/foraging/ForageRewardReceiveUI.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

using Foraging = GameTest;

TEST_F(Foraging, ABrokenBushPaysItsFindAndAnAdAddsTwoRewards)
{
    Start([](Player& player) {
        const Ref<ForageArea> area = FindComponent<ForageArea>();
        area->SpawnForcefully();
        ASSERT_EQ(area->GetCurrentActiveSpawnersCount(), 1);
        const Ref<ForageSpawner> spot =
            *std::ranges::find_if(area->ForageSpawners(), [](auto each) { return each->IsActive; });
        // From afar the spot glints to be noticed.
        Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 8});
        const Ref<ParticleSystem> hint = spot->GetTransform()->Find("Hint")->GetComponent<ParticleSystem>();
        EXPECT_TRUE(player.StepUntil([hint] { return hint->IsPlaying(); }, 11));
        Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 4});
        player.Screenshot("forage");
        ASSERT_TRUE(player.HuntUntil(spot->Name(), [spot] { return !spot->IsActive; }, 20));
        player.Advance(1.3);
        EXPECT_FALSE(ForageRewardReceiveUI::ForageInstance->IsVisible());
        player.Advance(3);
        EXPECT_EQ(player.Reads("Forage Panel/Watch/Label"), "(3/3)");
        player.Screenshot("forage_panel");

        const CurrencyManager& currencies = *CurrencyManager::Instance;
        const int64_t gems = currencies.GemCurrency->CurrencyInAccount();
        currencies.SkipKeyCurrency->AddToAccount(1);
        player.Tap("Forage Panel/Watch");
        player.Advance(3);
        EXPECT_EQ(SaveSystem::GetInt("Foraging_DailyAdCount"), 1);
        EXPECT_GE(currencies.MeatCurrency->CurrencyInAccount(), 40);
        EXPECT_EQ(currencies.GemCurrency->CurrencyInAccount(), gems);
        player.Tap("Forage Panel/Collect");
        player.Advance(3);
        EXPECT_EQ(currencies.GemCurrency->CurrencyInAccount(), gems + 5);
    });
}

TEST_F(Foraging, EveryKindOfChapterTwoBreaksAndPays)
{
    Start([](Player& player) {
        LevelManager::Instance->LoadChapter(ChapterId::Chapter2);
        player.Advance(1);
        WaitForControl(player);
        std::vector<Ref<ForageArea>> areas = FindComponents<ForageArea>();
        std::ranges::sort(areas, {}, [](const Ref<ForageArea>& area) { return area->AreaId().AreaNumber; });
        ASSERT_EQ(areas.size(), 5u);
        for (const Ref<ForageArea>& area : areas) {
            // Spots in view stay as they are, so look away first.
            Teleport(player, {0, 0, area->AreaId().AreaNumber == 1 ? 60.0f : -6.0f});
            area->SpawnForcefully();
            const Ref<ForageSpawner> spot =
                *std::ranges::find_if(area->ForageSpawners(), [](auto each) { return each->IsActive; });
            const std::string number = std::to_string(area->AreaId().AreaNumber);
            SCOPED_TRACE("area " + number);
            Teleport(player, spot->GetTransform()->Position() - Vec3{0, 0, 3.5f});
            player.Screenshot("forage_ch2_" + number);
            ASSERT_TRUE(player.HuntUntil(spot->Name(), [spot] { return !spot->IsActive; }, 20));
            player.Advance(2);
            EXPECT_TRUE(ForageRewardReceiveUI::ForageInstance->IsVisible());
            player.Tap("Forage Panel/Collect");
            player.Advance(2);
        }
    });
}

} // namespace

} // namespace Pelanor

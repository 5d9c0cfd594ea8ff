#include "framework/save/SaveSystem.h"
#include "game/data/currencies/Currency.h"
#include "game/data/records/GameplayRecords.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/progression/diary/DiaryManager.h"
#include "tests/support/GameTest.h"

namespace Pelanor {

namespace {

TEST_F(GameTest, TheDiaryPaysOneStepATapAndThenEverythingAtOnce)
{
    Seed("SSK_DiaryUnlocked", "1");
    Seed("SSK_DiaryStepsClaimed", "9");
    Start([](Player& player) {
        const Ref<Currency> diamonds = DiaryManager::Instance->m_RewardCurrency;
        const int64_t before = diamonds->CurrencyInAccount();
        GameplayRecords::Instance->UpdateKillSpecificEnemyRecord(Assets::Load<EnemyEntityData>("Snail Data"), 100);
        player.Advance(1);
        player.Tap("Diary Button");
        player.Advance(1);
        EXPECT_FALSE(player.Sees("Diary Screen/Claim All"));
        player.Tap("Diary Screen/Creatures/Open");
        player.Advance(1);
        player.Screenshot("diary-page");
        player.Tap("Creature Page/Claim");
        EXPECT_EQ(SaveSystem::GetInt("Snail Data"), 1);
        player.Tap("Creature Page/Close");
        player.Advance(2);
        player.Screenshot("diary");
        player.Tap("Diary Screen/Claim All");
        player.Advance(3);
        EXPECT_EQ(diamonds->CurrencyInAccount() - before, 1 + 2 + 3);
        EXPECT_FALSE(player.Sees("Diary Screen/Claim All"));
    });
}

} // namespace

} // namespace Pelanor

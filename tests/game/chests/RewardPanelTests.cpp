#include "game/chests/rewards/CollectRewardUI.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

using RewardPanelTest = GameTest;

Ref<Currency> Meat() { return CurrencyManager::Instance->MeatCurrency; }

std::shared_ptr<CurrencyRewardData> Reward(Ref<Currency> currency, int amount)
{
    return std::make_shared<CurrencyRewardData>(currency, amount);
}

} // namespace

TEST_F(RewardPanelTest, ASecretRewardSurvivesAKillBeforeCollect)
{
    Start([](Player& player) {
        CollectRewardUI::Instance->Init(Reward(Meat(), 70), "Test", RewardProcessType::GiveSecretlyAtBeginning);
        player.Advance(1);
        EXPECT_EQ(Meat()->CurrencyInAccount(), 0);
        player.Tap("Reward Panel/Frontside");
        player.Advance(0.3);
        EXPECT_EQ(player.Reads("Reward Preview/Title"), Meat()->GetLocalizedName());
        player.Screenshot("reward_preview");
        player.Kill();
    });
    Start([](Player&) { EXPECT_EQ(Meat()->CurrencyInAccount(), 70); });
}

TEST_F(RewardPanelTest, EveryRewardIsGrantedOnceWhateverInterrupts)
{
    Start([](Player& player) {
        std::string calls;
        const auto note = [&](char call) { return Action(Owner::Process(), [&calls, call] { calls += call; }); };
        const Ref<Currency> tickets = CurrencyManager::Instance->SkipKeyCurrency;
        const auto endless = Reward(tickets, 0);
        endless->m_GiveInfinity = true;
        RewardList many(10, Reward(Meat(), 1));
        many.insert(many.begin(), {nullptr, endless, Reward(CurrencyManager::Instance->ResearchTicketCurrency, 3)});

        const Ref<CollectRewardUI> panel = CollectRewardUI::Instance;
        panel->Init(Reward(Meat(), 100), "First", RewardProcessType::GiveSecretlyAtBeginning, note('c'), note('g'));
        panel->Init(many, "Second", RewardProcessType::GiveAtEnd, note('C'), note('G'));
        EXPECT_EQ(Meat()->CurrencyInAccount(), 100);
        EXPECT_FALSE(player.CanTap("Reward Panel/Collect"));
        player.Advance(1);
        player.Screenshot("rewards");
        player.Tap("Reward Panel/Collect");
        player.Advance(0.9);
        player.Screenshot("rewards_flying");
        player.Advance(2);
        EXPECT_EQ(calls, "gcGC");
        EXPECT_TRUE(tickets->HasInfinity());
        player.Kill();
    });
    Start([](Player&) { EXPECT_EQ(Meat()->CurrencyInAccount(), 110); });
}

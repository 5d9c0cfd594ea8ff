/*
 * Turns area-gated reward tables into random draws and ties one such draw to the life of a
 * breakable. Both configs filter their table with EligibleRewards before drawing, so a draw
 * reflects how far the player has come at that moment. ForageRewardProvider draws one main reward
 * a frame after its entity spawns and keeps it in _rewards. When the entity dies, it hands that
 * same list to the reward panel, so what is shown is what was picked at spawn.
 */
#include "game/world/foraging/ForagingManager.h"

#include "engine/content/Register.h"
#include "framework/utilities/RandomNumber.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/Currency.h"
#include "game/data/rewards/CurrencyRewardData.h"
#include "game/data/rewards/RarityTableBasedItemRewardData.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/rewards/EnemyKillRewardBehaviour.h"
#include "game/world/foraging/ForageRewardReceiveUI.h"

namespace Pelanor {

REGISTER(ForagingDroppableConfig, AreaWiseDroppableItems);
REGISTER(ForagingManager, AreaWiseBonusDroppableItems, BonusRewardBuyCostPrice, DailyAdsHandler);
REGISTER(ForageRewardProvider, m_ForagingDroppableConfig, m_EnemyKillRewardBehaviour);

namespace {

RewardList EligibleRewards(const std::vector<AreaWiseRestrictedRewards>& table)
{
    // The limit is the latest unlocked area of the current chapter, and that area itself counts as
    // reached. Rows without a reward are skipped, so callers may dereference what they draw. A
    // reward listed in two open rows stays in the pool twice.
    const AreaId reached{AreaManager::CurrentChapterId(), AreaManager::Instance->GetLatestUnlockedAreaNumber()};
    RewardList eligible;
    for (const AreaWiseRestrictedRewards& entry : table)
        if (entry.Reward && entry.AreaId <= reached)
            eligible.push_back(entry.Reward);
    return eligible;
}

RewardList DrawWithRepeats(const RewardList& pool, int count)
{
    // The pool is never reduced, so asking for three from a pool of one gives the same pointer
    // three times. The empty check comes first because an empty pool could never fill the count
    // and the loop would not end.
    RewardList drawn;
    while (!pool.empty() && Count(drawn) < count)
        drawn.push_back(RandomNumber::GetRandomElement(pool));
    return drawn;
}

} // namespace

RewardList ForagingDroppableConfig::GetMainReward(int count) const
{
    return DrawWithRepeats(EligibleRewards(AreaWiseDroppableItems), count);
}

RewardList ForagingManager::GetBonusReward(int count) const
{
    // With three eligible rewards, a count of two goes to GetRandomElements, while a count of five
    // falls back to drawing with repeats.
    const RewardList pool = EligibleRewards(AreaWiseBonusDroppableItems);
    RewardList drawn =
        Count(pool) < count ? DrawWithRepeats(pool, count) : RandomNumber::GetRandomElements(pool, count);
    for (std::shared_ptr<IRewardData>& reward : drawn) {
        // The drawn pointers are shared with the table. Resetting a copy leaves the table's own
        // reward untouched, and gives each repeat of a rarity item an object of its own.
        if (const auto item = std::dynamic_pointer_cast<RarityTableBasedItemRewardData>(reward)) {
            const auto fresh = std::make_shared<RarityTableBasedItemRewardData>(*item);
            fresh->ResetReward();
            reward = fresh;
        }
    }
    return drawn;
}

void ForageRewardProvider::OnCreate()
{
    _enemyEntity = GetComponentInParent<EnemyEntity>();
    // A frame later, when the entity has set up its own drops.
    _enemyEntity->OnSpawned.Subscribe(this, [this] { CallAfterFrames(1, [this] { PickReward(); }); });
}

void ForageRewardProvider::Start()
{
    _enemyEntity->DeathEvent.Subscribe(this, [this](Ref<Entity>) { PresentReward(); });
}

void ForageRewardProvider::OnDestroy()
{
    if (_enemyEntity)
        _enemyEntity->DeathEvent.UnsubscribeAll(this);
}

void ForageRewardProvider::PickReward()
{
    _rewards = m_ForagingDroppableConfig->GetMainReward(1);
    // An empty draw becomes null here and ends in the same error as a reward of another type.
    const auto reward = _rewards.empty() ? nullptr : std::dynamic_pointer_cast<CurrencyRewardData>(_rewards[0]);
    if (!reward) {
        // Logged rather than thrown: thrown from a frame callback it would end the game over a slip in the tables.
        Log::Error("Rewards must be a CurrencyRewardData");
        return;
    }
    // Only for show: the panel pays.
    DroppableItemContainer drop(reward->Currency(), 0);
    drop.SetUseCustomDrop(true);
    drop.SetCustomDropValues(1, reward->Currency()->HasBundlePool() ? 1 : 0, 0);
    m_EnemyKillRewardBehaviour->DroppableItemList().push_back(drop);
}

void ForageRewardProvider::PresentReward()
{
    std::string names;
    for (const std::shared_ptr<IRewardData>& reward : _rewards)
        names += reward->GetName();
    Log::Info("Rewards: {}", names);
    // The callback takes its own copy of the list, so a new pick during the delay cannot change
    // what the panel is fed. Unscaled time keeps the 1.5 seconds the same when the game is slowed
    // or paused.
    const Ref<ForageRewardReceiveUI> panel = ForageRewardReceiveUI::ForageInstance;
    // Nothing was eligible: an empty reward panel would only be closed again.
    if (panel && !_rewards.empty())
        panel->CallAfter(
            1.5f, [panel, rewards = _rewards] { panel->FeedAndInitialize(rewards, "Forage"); }, TimeMode::Unscaled);
}

namespace {
void PrintSample(std::string_view title, const RewardList& rewards)
{
    // Gathered into one text first, so a sample of several rewards makes a single log entry.
    std::string text;
    for (const std::shared_ptr<IRewardData>& reward : rewards)
        text += fmt::format("{}{}\n", title, reward->GetRewardText());
    Log::Info("{}", text);
}
} // namespace

void ForagingDroppableConfig::PrintRewards() const { PrintSample("Reward - ", GetMainReward(1)); }

void ForagingManager::PrintRewards() const { PrintSample("Bonus Reward - ", GetBonusReward(2)); }

} // namespace Pelanor

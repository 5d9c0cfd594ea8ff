#pragma once

#include "game/data/chance/RarityTable.h"
#include "game/data/rewards/ItemRewardData.h"

namespace Pelanor {

class ItemPriorityPool;
class RarityTableData;
namespace Utilities {
class ScriptableString;
}
using Utilities::ScriptableString;

/// A random item. It is rolled when first looked at and stays the same until it is given. A copy shares that roll.
class RarityTableBasedItemRewardData : public IRewardData, public IItemReward {
    ENGINE_TYPE(RarityTableBasedItemRewardData, IRewardData)

public:
    RarityTableBasedItemRewardData();
    /// Shares the other's roll, with a generator of its own.
    RarityTableBasedItemRewardData(const RarityTableBasedItemRewardData& other);
    RarityTableBasedItemRewardData& operator=(const RarityTableBasedItemRewardData&) = delete;

    /// Null when no item could be rolled: the card is then empty and nothing is given.
    std::shared_ptr<ItemRewardData> GetReward() const;
    void ResetReward() { _itemRewardData.reset(); }

    Pelanor::ItemTypes ItemTypes() const override { return Shown().ItemTypes(); }
    Pelanor::Rarity Rarity() const override { return Shown().Rarity(); }
    int Level() const override { return Shown().Level(); }

    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override { return Shown().GetRewardIcon(); }

    std::string GetRewardText() const override { return Shown().GetRewardText(); }
    std::string GetName() const override { return Shown().GetName(); }
    std::string GetLocalizedName() const override { return Shown().GetLocalizedName(); }
    // The amount and the secrecy are those of any item reward. Asked after the grant, which forgets the roll,
    // forwarding them would roll again and move the pity counters.
    int64_t GetRewardAmount() const override { return 1; }
    bool CanBeGivenSecretly() const override { return true; }
    void RewardGrantEffect(Ref<RewardClaimCardView> card) override;

    Ref<RarityTableData> m_RarityTable;
    OptionalRef<ItemPriorityPool> m_PriorityPool;
    std::vector<PityData> m_PityData;

private:
    mutable RandomSource _pseudoRandom;

public:
    OptionalRef<ScriptableString> m_PityKey;

private:
    const ItemRewardData& Shown() const;
    std::shared_ptr<ItemRewardData> Roll() const;
    Pelanor::Rarity RollRarity() const;

    /// Holds null after a roll that found nothing, so that looking again does not move the pity counters.
    mutable std::optional<std::shared_ptr<ItemRewardData>> _itemRewardData;
};

} // namespace Pelanor

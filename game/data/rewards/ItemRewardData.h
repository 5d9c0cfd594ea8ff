/*
 * Declares a reward that creates an item from catalogue data and one that resets an item the
 * player owns. Both also implement IItemReward, through which a card can read type, rarity and
 * level without knowing the concrete class.
 */
#pragma once

#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

namespace ItemInventorySystem {
class ItemData;
}
using ItemInventorySystem::ItemData;
namespace ItemInventorySystem {
class ItemRuntimeData;
}
using ItemInventorySystem::ItemRuntimeData;

/// One piece of equipment.
class ItemRewardData : public IRewardData, public IItemReward {
    ENGINE_TYPE(ItemRewardData, IRewardData)

public:
    ItemRewardData() = default;
    ItemRewardData(Ref<Pelanor::ItemData> itemData, int level, Pelanor::Rarity rarity)
        : m_ItemData(itemData), m_Level(level), m_Rarity(rarity)
    {}

    // The method hides the class of the same name inside this scope, which is why the type is
    // written with its namespace.
    Ref<Pelanor::ItemData> ItemData() const { return m_ItemData; }
    Pelanor::ItemTypes ItemTypes() const override;
    Pelanor::Rarity Rarity() const override { return m_Rarity; }
    // Without item data the stored level is ignored and 1 is reported.
    int Level() const override { return m_ItemData ? m_Level : 1; }

    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    std::string GetName() const override;
    bool CanBeGivenSecretly() const override { return true; }
    void RewardGrantEffect(Ref<RewardClaimCardView> card) override;

    Ref<Pelanor::ItemData> m_ItemData;
    int m_Level = 1;
    Pelanor::Rarity m_Rarity = Pelanor::Rarity::Common;
};

/// An owned item, back at level 1.
class ResetItemRuntimeData : public IRewardData, public IItemReward {
    ENGINE_TYPE(ResetItemRuntimeData, IRewardData)

public:
    ResetItemRuntimeData() = default;
    explicit ResetItemRuntimeData(std::shared_ptr<Pelanor::ItemRuntimeData> item) : m_ItemRuntimeData(std::move(item))
    {}

    std::shared_ptr<Pelanor::ItemRuntimeData> ItemRuntimeData() const { return m_ItemRuntimeData; }
    Pelanor::ItemTypes ItemTypes() const override;
    Pelanor::Rarity Rarity() const override;
    int Level() const override { return 1; }

    void GiveReward() override;
    Ref<Sprite> GetRewardIcon() const override;
    std::string GetName() const override;
    // Resetting alters an item the player already has, so it must not happen while the card is
    // merely being set up.
    bool CanBeGivenSecretly() const override { return false; }
    void RewardGrantEffect(Ref<RewardClaimCardView> card) override { SendToInventory(card); }

private:
    // Shared, not copied: GiveReward changes this very object, so every other holder of the
    // pointer sees the new level.
    std::shared_ptr<Pelanor::ItemRuntimeData> m_ItemRuntimeData;
};

} // namespace Pelanor

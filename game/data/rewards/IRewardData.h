#pragma once

#include "game/Prelude.h"
#include "game/items/ItemTypes.h"
#include "game/items/Rarity.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

namespace ObjectiveSystem {
class RewardClaimCardView;
}
using ObjectiveSystem::RewardClaimCardView;

namespace RewardData {

/// Something that a feature grants, and how its card shows it.
class IRewardData : public Serializable {
    ENGINE_TYPE(IRewardData, Serializable)

public:
    virtual void GiveReward() = 0;
    virtual Ref<Sprite> GetRewardIcon() const = 0;
    virtual int64_t GetRewardAmount() const { return 1; }
    virtual std::string GetRewardText() const { return GetLocalizedName(); }
    virtual std::string GetName() const = 0;
    virtual std::string GetLocalizedName() const { return GetName(); }
    /// Whether it may be granted as its card is set up, before the player collects it.
    virtual bool CanBeGivenSecretly() const = 0;
    /// Sends the card to where the reward went.
    virtual void RewardGrantEffect(Ref<RewardClaimCardView>) {}

protected:
    static void SendToInventory(Ref<RewardClaimCardView> card);
};

} // namespace RewardData

using RewardData::IRewardData;

using RewardList = std::vector<std::shared_ptr<IRewardData>>;

/// A reward whose card is an item's.
class IItemReward {
public:
    virtual ~IItemReward() = default;

    virtual Pelanor::ItemTypes ItemTypes() const = 0;
    virtual Pelanor::Rarity Rarity() const = 0;
    virtual int Level() const = 0;
};

/// A reward that is offered only while it is valid.
class IValidationChecker {
public:
    virtual ~IValidationChecker() = default;

    virtual bool IsValid() const = 0;
};

namespace RewardDataHelper {

RewardList GetValidRewards(const RewardList& rewards);

} // namespace RewardDataHelper

} // namespace Pelanor

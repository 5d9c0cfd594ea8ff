#pragma once

#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/chests/contents/ChestConfig.h"
#include "game/data/ads/DailyAdsHandler.h"
#include "game/data/areas/AreaId.h"
#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

namespace Characters::Enemy {
class EnemyEntity;
}
using Characters::Enemy::EnemyEntity;
class EnemyKillRewardBehaviour;

} // namespace Pelanor

namespace Pelanor::Data {

/// A reward that can be found once its area is open.
struct AreaWiseRestrictedRewards {
    Pelanor::AreaId AreaId;
    std::shared_ptr<IRewardData> Reward;
    FIELDS(AreaId, Reward)
};

/// What breakables hold.
class ForagingDroppableConfig : public Asset {
    ENGINE_TYPE(ForagingDroppableConfig, Asset)

public:
    /// With repeats.
    RewardList GetMainReward(int count) const;
    /// A sample draw, for designers.
    void PrintRewards() const;

private:
    std::vector<AreaWiseRestrictedRewards> AreaWiseDroppableItems;
};

} // namespace Pelanor::Data

namespace Pelanor::Data::Foraging {

/// The bonus on top of a find, and what it costs.
class ForagingManager : public ScriptableSingletonBase<ForagingManager> {
    ENGINE_TYPE(ForagingManager, Asset)

public:
    /// Different ones, if there are enough.
    RewardList GetBonusReward(int count) const;
    /// A sample draw, for designers.
    void PrintRewards() const;

private:
    std::vector<AreaWiseRestrictedRewards> AreaWiseBonusDroppableItems;

public:
    ChestConfig::CurrencyAmountData BonusRewardBuyCostPrice;
    Pelanor::DailyAdsHandler DailyAdsHandler;
};

} // namespace Pelanor::Data::Foraging

namespace Pelanor {

using Data::AreaWiseRestrictedRewards;
using Data::ForagingDroppableConfig;
using Data::Foraging::ForagingManager;

/// Picks a breakable's reward as it turns up, and presents it once it is broken.
class ForageRewardProvider : public Component {
    ENGINE_TYPE(ForageRewardProvider, Component)

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void PickReward();
    void PresentReward();

    Ref<ForagingDroppableConfig> m_ForagingDroppableConfig;
    Ref<EnemyEntity> _enemyEntity;
    Ref<EnemyKillRewardBehaviour> m_EnemyKillRewardBehaviour;
    RewardList _rewards;
};

} // namespace Pelanor

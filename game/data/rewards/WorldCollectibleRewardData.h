/*
 * Splits a world drop into a shared part, which picks the place and drops the object, and a
 * subclass part, which supplies the object through GetCollectible.
 */
#pragma once

#include "game/data/rewards/IRewardData.h"

namespace Pelanor {

class BaseCollectible;
namespace Data {
class MainQuestItem;
} // namespace Data
using Data::MainQuestItem;

/// A reward that is dropped into the world, to be picked up there.
class WorldCollectibleRewardData : public IRewardData {
    ENGINE_TYPE(WorldCollectibleRewardData, IRewardData)

public:
    // Call this before GiveReward, which otherwise falls back to the player's position and logs an
    // error.
    void SetRewardDropOriginPosition(Vec3 position) { _dropOrigin = position; }
    // May return none, in which case GiveReward logs an error and drops nothing.
    virtual Ref<BaseCollectible> GetCollectible() = 0;

    void GiveReward() override;
    bool CanBeGivenSecretly() const override { return false; }

private:
    // Zero stands for not set, so the world's origin cannot serve as a drop origin.
    Vec3 _dropOrigin{0};
};

/// A message bottle.
class MainQuestItemRewardData : public WorldCollectibleRewardData {
    ENGINE_TYPE(MainQuestItemRewardData, WorldCollectibleRewardData)

public:
    Ref<MainQuestItem> GetMainQuestItem() const { return m_MainQuestItem; }
    void SetMainQuestItem(Ref<MainQuestItem> item) { m_MainQuestItem = item; }

    Ref<BaseCollectible> GetCollectible() override;
    Ref<Sprite> GetRewardIcon() const override;
    std::string GetRewardText() const override { return "+ " + GetLocalizedName(); }
    std::string GetName() const override;
    std::string GetLocalizedName() const override;

private:
    Ref<MainQuestItem> m_MainQuestItem;
};

} // namespace Pelanor

/*
 * Holds one dungeon's settings and gives out corrected values for some fields that may be out of
 * range or unset. Questions about tiers pass to the tier set, with a fallback when there is none,
 * and the reward getters multiply a base amount by the tier's factor. The player's progress isn't
 * kept here but in the save, under keys that DungeonManager builds from the asset's name.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/text/LocalizedString.h"
#include "game/data/areas/AreaId.h"
#include "game/dungeons/DungeonTierSet.h"

namespace Engine {
class Sprite;
}

namespace Pelanor {

class Currency;

namespace Data {

/// One dungeon: its scenes, tiers and rewards. The asset's name forms its save keys.
class DungeonLevel : public Asset {
    ENGINE_TYPE(DungeonLevel, Asset)

public:
    const std::string& DungeonName() const { return m_DungeonName; }
    /// An area number below 1 means that it is not placed.
    AreaId HomeArea() const { return m_HomeArea; }
    Ref<Sprite> BossIcon() const { return m_BossIcon; }
    const std::string& SceneGroupLabel() const { return m_SceneGroupLabel; }
    // The same label as the scene group's, so changing m_SceneGroupLabel changes both.
    const std::string& ContentDownloadLabel() const { return m_SceneGroupLabel; }
    const SceneRef& EssentialSceneRef() const { return m_EssentialSceneRef; }
    const std::vector<SceneRef>& OtherSceneRefs() const { return m_OtherSceneRefs; }
    const std::string& EnemyGroupLabel() const { return m_EnemyGroupLabel; }
    Ref<DungeonTierSet> TierSet() const { return m_TierSet; }
    Ref<Currency> RegularRewardCurrency() const { return m_RegularRewardCurrency; }
    Ref<Currency> PrimaryRewardCurrency() const { return m_PrimaryRewardCurrency; }
    Ref<Currency> SpecialRewardCurrency() const { return m_SpecialRewardCurrency; }
    /// Without one, entering and sweeping are free.
    Ref<Currency> TicketCurrency() const { return m_TicketCurrency; }
    // A limit below one second, zero and negatives included, is read as 1.
    float TimeLimitSeconds() const { return m_TimeLimitSeconds < 1 ? 1 : m_TimeLimitSeconds; }
    // The base amount, before the tier's multiplier; GetSpecialReward gives the amount for a tier.
    int64_t SpecialRewardAmount() const { return m_SpecialRewardAmount < 0 ? 0 : m_SpecialRewardAmount; }
    bool HasSceneGroupLabel() const { return !m_SceneGroupLabel.empty(); }
    bool HasEnemyGroupLabel() const { return !m_EnemyGroupLabel.empty(); }
    // m_DungeonName is the fallback for the localized text.
    std::string GetLocalizedName() const { return m_LocalizedDungeonName.GetOr(m_DungeonName); }

    // A missing tier set counts as 0 tiers, so a loop over the tiers does nothing.
    int TierCount() const { return m_TierSet ? m_TierSet->TierCount() : 0; }
    bool IsValidTier(int tierIndex) const { return m_TierSet && m_TierSet->IsValidTier(tierIndex); }
    // Returned by value, so a default tier can stand in when no set is assigned.
    DungeonTier GetTier(int tierIndex) const { return m_TierSet ? m_TierSet->GetTier(tierIndex) : DungeonTier(); }

    // The three reward getters go through ScaleBudget, so a bad multiplier yields 0 and not a
    // negative reward.
    int64_t GetRegularReward(int tierIndex) const;
    int64_t GetPrimaryReward(int tierIndex) const;
    int64_t GetSpecialReward(int tierIndex) const;
    /// Halves go to the even neighbour; never negative.
    static int64_t ScaleBudget(int64_t budget, float multiplier);

    /// In loading order: the essential scene comes last.
    std::vector<SceneRef> GetAllSceneRefs() const;
    /// At the first tier, ignoring locks and tickets.
    void Enter();
    static bool ContainsReference(const std::vector<Ref<DungeonLevel>>& dungeons, Ref<DungeonLevel> dungeon);

    void Validate(Problems& problems) const override;

private:
    // Called by Validate once the scene checks have passed.
    void ValidateRewards(Problems& problems) const;

    std::string m_DungeonName = "Dungeon";
    LocalizedString m_LocalizedDungeonName;
    float m_TimeLimitSeconds = 180;
    AreaId m_HomeArea;
    OptionalRef<Sprite> m_BossIcon;
    // Must differ from m_EnemyGroupLabel, or Validate reports an error.
    std::string m_SceneGroupLabel;
    SceneRef m_EssentialSceneRef;
    // Must not repeat m_EssentialSceneRef: GetAllSceneRefs appends that one, so it would be listed
    // twice.
    std::vector<SceneRef> m_OtherSceneRefs;
    std::string m_EnemyGroupLabel;
    OptionalRef<DungeonTierSet> m_TierSet;
    OptionalRef<Currency> m_RegularRewardCurrency;
    // The base amount before the tier's multiplier; above 0 it needs its currency set.
    int64_t m_RegularRewardBudget = 0;
    OptionalRef<Currency> m_PrimaryRewardCurrency;
    int64_t m_PrimaryRewardBudget = 0;
    OptionalRef<Currency> m_SpecialRewardCurrency;
    int64_t m_SpecialRewardAmount = 0;
    // Must not be the special reward's currency as well.
    OptionalRef<Currency> m_TicketCurrency;
};

} // namespace Data

using Data::DungeonLevel;

} // namespace Pelanor

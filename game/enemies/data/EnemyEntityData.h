#pragma once

#include "engine/text/LocalizedString.h"
#include "game/characters/health/DamageType.h"
#include "game/enemies/rewards/DroppableItemContainer.h"
#include "game/progression/diary/IDiarySubject.h"

namespace Pelanor {

/// A weakness to one kind of weapon, or a resistance to it.
struct DamageAffinity {
    Pelanor::DamageType DamageType() const { return m_DamageType; }
    float GetMultiplier() const { return static_cast<float>(m_ValuePercent) / 100 + 1; }
    std::string GetDescription() const;
    std::string GetDescriptionWithIcon() const;

    Pelanor::DamageType m_DamageType = Pelanor::DamageType::None;
    /// More damage taken when positive; -100 is immunity.
    int m_ValuePercent = 0;

    FIELDS(m_DamageType, m_ValuePercent)
};

namespace Characters::Enemy {

/// One kind of enemy. The asset's name forms the save key of its kill count.
class EnemyEntityData : public Asset, public IDiarySubject {
    ENGINE_TYPE(EnemyEntityData, Asset)

public:
    float GetDamageMultiplier(DamageType type) const;
    bool HasDamageAffinity(DamageType type) const { return FindAffinity(type) != nullptr; }
    int GetModifiedDamage(int amount, DamageType type) const;
    const std::vector<DamageAffinity>& DamageAffinities() const { return m_DamageAffinities; }

    std::string GetLocalizedName() const { return LocalizedEnemyName.Get(); }
    /// The text, followed by a line for each affinity.
    std::string GetDescription(std::string text) const;

    std::string GetDataName() const override { return Name(); }
    int GetCurrentProgressValue() const override;
    std::string GetLocalizedDescription() const override { return GetDescription(LocalizedEnemyDescription.Get()); }
    DiscoveryRewardTier GetDiscoveryRewardTier() const override { return m_DiscoveryRewardTier; }

    /// How to choose `m_DiscoveryRewardTier`; it changes nothing in play.
    static const std::string_view EnemyDiscoveryRewardTierGuide;
    /// For the content tools.
    void ShowDiscoveryRewardTierGuide();

    /// Names it in pity keys, boss records and analytics.
    std::string m_EnemyName;
    LocalizedString LocalizedEnemyName;
    LocalizedString LocalizedEnemyDescription;
    bool m_IsBossEntity = false;
    OptionalRef<Sprite> m_Icon;
    /// Screens prefer it to the icon.
    OptionalRef<Sprite> m_FullIcon;
    std::string m_Description;
    /// 1 to 4 are prey and 5 to 8 predators, from common to rare; 9 and 10 are bosses.
    DiscoveryRewardTier m_DiscoveryRewardTier = DiscoveryRewardTier::EnemyTier1;

    int m_Health = 100;
    /// The share of its health that it regains in a second.
    float m_HealthGeneration = 0.1f;
    /// For the difficulty rating only: each attack state has its own interval.
    float m_AttackInterval = 1;
    int m_Damage = 20;
    /// Beyond the target's radius.
    float m_AttackRange = 2;
    std::vector<DamageAffinity> m_DamageAffinities;
    /// Reach added when deciding to attack, and when deciding whether the blow lands.
    float m_AdditionalRangeForAttackStart = 0;
    float m_AttackHitGraceRange = 0;

    float m_NormalSpeed = 1.5f;
    float m_AlertedSpeed = 3;
    /// A blend rate for walkers; degrees a second for jumpers and flyers.
    float m_TurnSpeed = 3;

    int XP = 1;
    std::vector<DroppableItemContainer> DroppableItemList;

private:
    const DamageAffinity* FindAffinity(DamageType type) const;
};

} // namespace Characters::Enemy
using Characters::Enemy::EnemyEntityData;

} // namespace Pelanor

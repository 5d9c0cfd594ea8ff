#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// How much harder and richer one spawn is than its kind.
struct EntityTier {
    static const EntityTier Default;

    float HealthMultiplier = 1;
    float DamageMultiplier = 1;
    float MeatMultiplier = 1;
    float GemMultiplier = 1;
    /// The price of summoning a boss again at this tier.
    int64_t ResummonCost = 1;

    FIELDS(HealthMultiplier, DamageMultiplier, MeatMultiplier, GemMultiplier, ResummonCost)
};

inline constexpr EntityTier EntityTier::Default{};

/// Rising tiers; the first is the normal one.
class EntityTierCollection : public Asset {
    ENGINE_TYPE(EntityTierCollection, Asset)

public:
    int TierCount() const { return Count(m_Tiers); }
    bool HasTierAt(int index) const { return InRange(m_Tiers, index); }
    const EntityTier& GetTierAt(int index) const { return m_Tiers.at(index); }

private:
    std::vector<EntityTier> m_Tiers;
};

} // namespace Pelanor

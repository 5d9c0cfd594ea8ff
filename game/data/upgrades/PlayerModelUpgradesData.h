#pragma once

#include "framework/singletons/ResetTasks.h"
#include "game/Prelude.h"

namespace Engine {
class Material;
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace Data {
class BlackMarketUpgradeData;
}
using Data::BlackMarketUpgradeData;

namespace Data {

/// One look of the crab, earned at a black-market level.
struct PlayerModelUpgradeData {
    OptionalRef<Sprite> m_Icon;
    int m_UnlockAt = 0;
    OptionalRef<Material> m_Material;
    float m_Scale = 1;

    FIELDS(m_Icon, m_UnlockAt, m_Material, m_Scale)
};

struct PlayerModelScaleByLevel {
    int XPLevel = 0;
    float Scale = 1;

    FIELDS(XPLevel, Scale)
};

struct PlayerModelData {
    OptionalPrefab<> m_PlayerModel;
    std::vector<PlayerModelUpgradeData> m_UpgradesData;
    std::vector<PlayerModelScaleByLevel> m_ScaleByLevelData;

    FIELDS(m_PlayerModel, m_UpgradesData, m_ScaleByLevelData)
};

/// How the crab's look grows. Tiers run through the upgrades of all models in order.
class PlayerModelUpgradesData : public Asset, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(PlayerModelUpgradesData, Asset)

    void OnEnable() override;

public:
    void Cleanup() override { Tier = -1; }

    int TotalUpgrade() const { return Count(AllUpgrades()); }
    int CurrentBlackMarketLevel() const;
    /// Derives the tier from the market's level, unless it is set already.
    void TrySetProperTier();
    bool IsMax() const { return Tier + 1 == TotalUpgrade(); }

    /// Null outside the list.
    const PlayerModelUpgradeData* GetPlayerModelUpgrades(int tier) const;
    const PlayerModelUpgradeData* GetCurrentPlayerModelUpgrade() const { return GetPlayerModelUpgrades(Tier); }
    /// By the player's level.
    float GetCurrentPlayerModelScale() const;

    bool CanUpgrade() const;
    void Upgrade();
    void ForceSetTier(int tier);

    std::vector<PlayerModelData> m_PlayerModelsData;
    Ref<BlackMarketUpgradeData> m_BlackMarketUpgradeData;
    /// Never saved; -1 until derived.
    int Tier = -1;

private:
    std::vector<const PlayerModelUpgradeData*> AllUpgrades() const;
};

} // namespace Data

using Data::PlayerModelData;
using Data::PlayerModelScaleByLevel;
using Data::PlayerModelUpgradeData;
using Data::PlayerModelUpgradesData;

} // namespace Pelanor

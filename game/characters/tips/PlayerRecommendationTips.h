#pragma once

#include "game/Prelude.h"
#include "game/data/stats/UpgradableStatSo.h"

namespace Pelanor {

class PreyZone;

/// On a prey zone: when one of its creatures kills the crab, recommends the upgrades that would have helped.
class PlayerRecommendationTips : public Component {
    ENGINE_TYPE(PlayerRecommendationTips, Component)

public:
    void AddRecommendedStats();

private:
    void Start() override;
    void OnPlayerDeath();
    Routine ShowWhenFree();
    void ShowTip() const;

    std::vector<UpgradeStatWithLevel> m_StatsToRecommend;
    bool m_ShowDeathTipsUI = false;
    /// Deaths anywhere count.
    int m_ShowAtDeath = 1;
    int m_ShowTillPlayerLevel = 99;
    float m_ShowDelay = 3;

    Ref<PreyZone> _preyZone;
    bool _hasShown = false;
    int _deathCount = 0;
};

} // namespace Pelanor

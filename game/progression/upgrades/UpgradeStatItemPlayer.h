#pragma once

#include "game/progression/upgrades/UpgradeStatItem.h"

namespace Pelanor {

class PlayerUpgradeData;

/// A row of the player's upgrade screen. When the money runs out it may offer one upgrade for an ad.
class UpgradeStatItemPlayer : public UpgradeStatItem {
    ENGINE_TYPE(UpgradeStatItemPlayer, UpgradeStatItem)

public:
    using UpgradeStatItem::Initialize;
    void Initialize(Ref<PlayerUpgradeData> playerData, Ref<UpgradableStatSo> stat, Ref<Currency> currency);

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    void OnUpgradeButtonClick() override;
    void UpdateVisual() override;

private:
    void OnDestroy() override;
    bool Upgrade(bool pay);

    bool CanShowRVButtonForTier(const UpgradeStatTierData& tier) const;
    void CheckAndShowRVButtonForNextTier();
    void OnRVAdButtonClick();
    void OnRVAdSuccess();

    Ref<PlayerUpgradeData> _playerData;
    /// Until the screen closes.
    bool _hasUsedRVForCurrentTier = false;
    // The flash after an upgrade; without these two the row does not flash.
    OptionalRef<ShineEffect> m_Shine;
    OptionalRef<CanvasGroup> m_BgGlow;
    Sequence _upgradeEffectSequence;
};

} // namespace Pelanor

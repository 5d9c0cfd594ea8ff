#pragma once

#include "game/world/bosses/BossPreyZone.h"

#include <unordered_set>

namespace Pelanor {

class Currency;
namespace UI {
class BossResummonUI;
class ResummonButtonUI;
} // namespace UI
using UI::BossResummonUI;
using UI::ResummonButtonUI;

/// Offers a beaten boss again, for tokens, while the crab stands in its volume. Each tier beaten opens the next.
class BossResummonHandler : public Component {
    ENGINE_TYPE(BossResummonHandler, Component)

public:
    static constexpr int InvalidTierIndex = -1;
    static constexpr int NormalTierIndex = 0;
    static constexpr std::string_view HighestUnlockedTierIndexSaveKeyFormat = "BossResummon_{0}_HighestUnlockedTierV2";
    /// Older saves, which counted the tiers from 1. Only read.
    static constexpr std::string_view LegacyHighestUnlockedTierNumberSaveKeyFormat =
        "BossResummon_{0}_HighestUnlockedTier";

    // For the screen
    Ref<EnemyEntityData> BossData() const { return _bossPreyZone->BossData; }
    int MaximumTierIndex() const { return m_EntityTierCollection ? m_EntityTierCollection->TierCount() - 1 : -1; }
    bool HasTierAt(int index) const { return m_EntityTierCollection && m_EntityTierCollection->HasTierAt(index); }
    const EntityTier& GetTierAt(int index) const { return m_EntityTierCollection->GetTierAt(index); }
    int64_t GetResummonCostAt(int index) const { return GetTierAt(index).ResummonCost; }
    bool IsTierUnlocked(int index) const { return HasTierAt(index) && index <= _highestUnlockedTierIndex; }
    void GetSelectedTierMultipliers(float& healthMultiplier, float& damageMultiplier) const;
    int SelectedTierIndex() const { return _selectedTierIndex; }
    void GetRewardPreview(std::shared_ptr<CurrencyRewardData>& meatReward,
                          std::shared_ptr<CurrencyRewardData>& gemReward) const;
    bool TrySelectTier(int tierIndex);
    bool TrySummonSelectedTier();
    void OnReSummonUIHidden(Ref<BossResummonUI> resummonUI, bool summonSelectedTier);

    // For the zone
    void Initialize(Ref<BossPreyZone> bossPreyZone);
    void OnNormalBossSpawned();
    void OnBossDefeated(bool summonedTierDefeated);

    // Tiers
    bool CanAffordTier(int index) const;
    const EntityTier& NormalTier() const;
    static Ref<Currency> ResummonCurrency();
    /// The first index above `tierIndex` that has a tier, or `InvalidTierIndex`.
    int FindNextAvailableTierIndex(int tierIndex, int maximumTierIndex) const;
    /// Down from the bound to the first index that has a tier; the normal tier when none does.
    int FindHighestAvailableTierIndex(int maximumTierIndex) const;
    int GetHighestUnlockedTierIndex() const { return FindHighestAvailableTierIndex(_highestUnlockedTierIndex); }
    int LoadHighestUnlockedTierIndex(int defaultUnlockedTierIndex) const;
    void UnlockNextTier(int defeatedTierIndex);

private:
    void Start() override;
    void OnDestroy() override;
    void OnEntered(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnExited(Ref<SceneObject> trigger, Ref<Collider> other);
    void OnButtonClick();

    bool CanShowReSummonUI() const;
    void TryShowResummonButton();
    void WithdrawOffer();
    void Summon(int tierIndex);

    OptionalRef<EntityTierCollection> m_EntityTierCollection;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;
    Ref<ResummonButtonUI> m_ResummonButtonUI;
    float m_ShowDelayAfterBossDefeat = 1;

    Ref<BossPreyZone> _bossPreyZone;
    std::string _highestUnlockedTierIndexSaveKey, _legacyHighestUnlockedTierNumberSaveKey;
    int _highestUnlockedTierIndex = NormalTierIndex;
    int _selectedTierIndex = NormalTierIndex;
    int _activeSummonedTierIndex = InvalidTierIndex;
    int _pendingSummonTierIndex = InvalidTierIndex;
    std::unordered_set<Ref<Collider>> _playerCollidersInside;
    RoutineHandle _delayedShow;

public:
    /// After a paid summons.
    static inline Event<Ref<BossPreyZone>> BossResummoned;
    bool IsReSummonUIOpen = false;
};

} // namespace Pelanor

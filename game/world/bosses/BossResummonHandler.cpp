/*
 * Decides when a beaten boss may be fought again and carries a paid summons through. Trigger
 * events track the player's colliders, and the button appears when the player is inside and the
 * zone allows an offer. A click opens the shared screen, which calls back to select a tier or to
 * summon. The summons waits until the screen has finished hiding, then the zone spawns the boss
 * and the currency is taken. Defeats reported by the zone unlock the next tier and bring the
 * button back after a delay. Initialize must run before the zone is used, since it sets the zone
 * and the save keys.
 */
#include "game/world/bosses/BossResummonHandler.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "framework/save/SaveSystem.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/objectives/bosses/BossQuest.h"
#include "game/world/bosses/BossResummonManager.h"
#include "game/world/bosses/BossResummonUI.h"

namespace Pelanor {

REGISTER(BossResummonHandler, m_EntityTierCollection, m_TriggerEventLauncher, m_ResummonButtonUI,
         m_ShowDelayAfterBossDefeat);

void BossResummonHandler::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &BossResummonHandler::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &BossResummonHandler::OnExited);
    m_ResummonButtonUI->OnClick.Subscribe(this, &BossResummonHandler::OnButtonClick);
    // If resummoning is unlocked while the player already stands inside, the button can appear
    // without leaving and entering again.
    BossResummonManager::Instance->UnlockedKey->OnValueChanged.Subscribe(this,
                                                                         &BossResummonHandler::TryShowResummonButton);
}

void BossResummonHandler::OnDestroy()
{
    // The trigger, button and manager may be destroyed before this component, so each is checked
    // before unsubscribing.
    if (m_TriggerEventLauncher) {
        m_TriggerEventLauncher->OnTriggerEnterEvent.Unsubscribe(this, &BossResummonHandler::OnEntered);
        m_TriggerEventLauncher->OnTriggerExitEvent.Unsubscribe(this, &BossResummonHandler::OnExited);
    }
    if (m_ResummonButtonUI)
        m_ResummonButtonUI->OnClick.Unsubscribe(this, &BossResummonHandler::OnButtonClick);
    if (BossResummonManager::Instance && BossResummonManager::Instance->UnlockedKey)
        BossResummonManager::Instance->UnlockedKey->OnValueChanged.Unsubscribe(
            this, &BossResummonHandler::TryShowResummonButton);
}

void BossResummonHandler::Initialize(Ref<BossPreyZone> bossPreyZone)
{
    _bossPreyZone = bossPreyZone;
    const std::string name = BossData()->GetDataName();
    _highestUnlockedTierIndexSaveKey = Format::Composite(HighestUnlockedTierIndexSaveKeyFormat, name);
    _legacyHighestUnlockedTierNumberSaveKey = Format::Composite(LegacyHighestUnlockedTierNumberSaveKeyFormat, name);

    // This is InvalidTierIndex, -1, when the normal tier is the only one, and the test for next >
    // 0 below then falls back to the normal tier.
    const int next = FindNextAvailableTierIndex(NormalTierIndex, MaximumTierIndex());
    const int defaultUnlockedTierIndex =
        next > 0 && BossResummonManager::Instance->CanSummonHigherTierDirectly ? next : NormalTierIndex;
    // A saved index may point past the tiers that exist now, so it is brought down to one that
    // does: a saved 5 with tiers 0 to 3 becomes 3.
    _highestUnlockedTierIndex = FindHighestAvailableTierIndex(LoadHighestUnlockedTierIndex(defaultUnlockedTierIndex));
    _selectedTierIndex = FindHighestAvailableTierIndex(_highestUnlockedTierIndex);
}

// Tiers

const EntityTier& BossResummonHandler::NormalTier() const
{
    // With no tier at index 0 the boss still spawns, using the default tier.
    return HasTierAt(NormalTierIndex) ? GetTierAt(NormalTierIndex) : EntityTier::Default;
}

Ref<Currency> BossResummonHandler::ResummonCurrency() { return CurrencyManager::Instance->ResummonCurrency; }

void BossResummonHandler::GetSelectedTierMultipliers(float& healthMultiplier, float& damageMultiplier) const
{
    const EntityTier& tier = HasTierAt(_selectedTierIndex) ? GetTierAt(_selectedTierIndex) : EntityTier::Default;
    healthMultiplier = tier.HealthMultiplier;
    damageMultiplier = tier.DamageMultiplier;
}

bool BossResummonHandler::CanAffordTier(int index) const
{
    // The unlock test also proves that the tier exists, so the cost lookup below gets a valid
    // index.
    if (!IsTierUnlocked(index) || !ResummonCurrency())
        return false;
    return CurrencyManager::Instance->EnableBypassCurrency ||
           ResummonCurrency()->CurrencyInAccount() >= GetResummonCostAt(index);
}

int BossResummonHandler::FindNextAvailableTierIndex(int tierIndex, int maximumTierIndex) const
{
    for (int index = tierIndex + 1; index <= maximumTierIndex; ++index)
        if (HasTierAt(index))
            return index;
    return InvalidTierIndex;
}

int BossResummonHandler::FindHighestAvailableTierIndex(int maximumTierIndex) const
{
    if (!m_EntityTierCollection)
        return NormalTierIndex;
    for (int index = std::min(maximumTierIndex, MaximumTierIndex()); index >= 0; --index)
        if (HasTierAt(index))
            return index;
    return NormalTierIndex;
}

int BossResummonHandler::LoadHighestUnlockedTierIndex(int defaultUnlockedTierIndex) const
{
    // The newer key wins. The older one holds a number counted from 1, so a stored 3 becomes index
    // 2, and a stored 0 is held at 0 instead of turning into -1.
    if (SaveSystem::HasKey(_highestUnlockedTierIndexSaveKey))
        return SaveSystem::GetInt(_highestUnlockedTierIndexSaveKey, defaultUnlockedTierIndex);
    if (SaveSystem::HasKey(_legacyHighestUnlockedTierNumberSaveKey))
        return std::max(0,
                        SaveSystem::GetInt(_legacyHighestUnlockedTierNumberSaveKey, defaultUnlockedTierIndex + 1) - 1);
    return defaultUnlockedTierIndex;
}

void BossResummonHandler::UnlockNextTier(int defeatedTierIndex)
{
    const int next = FindNextAvailableTierIndex(defeatedTierIndex, MaximumTierIndex());
    // Covers two cases: no higher tier exists, where next is -1, and a lower tier was beaten
    // again. With 2 as the highest unlocked, beating 0 gives 1 and changes nothing, while beating
    // 2 gives 3 and is saved.
    if (next <= _highestUnlockedTierIndex)
        return;
    _highestUnlockedTierIndex = next;
    SaveSystem::SetInt(_highestUnlockedTierIndexSaveKey, next);
    SaveSystem::Save();
}

// The offer

void BossResummonHandler::OnNormalBossSpawned()
{
    // A normal boss in the zone makes the offer void, so the pending timer, the screen and the
    // button are all taken down. The screen is hidden without summoning.
    _delayedShow.Stop();
    if (IsReSummonUIOpen && BossResummonUI::Instance)
        BossResummonUI::Instance->Hide(this, false);
    if (m_ResummonButtonUI->IsVisible())
        m_ResummonButtonUI->PlayHide();
    _pendingSummonTierIndex = _activeSummonedTierIndex = InvalidTierIndex;
    _selectedTierIndex = NormalTierIndex;
}

void BossResummonHandler::OnBossDefeated(bool summonedTierDefeated)
{
    if (summonedTierDefeated) {
        // The unlock needs the active index, so it is cleared only afterwards.
        UnlockNextTier(_activeSummonedTierIndex);
        _activeSummonedTierIndex = InvalidTierIndex;
    } else if (BossResummonManager::Instance->CanSummonHigherTierDirectly) {
        // A normal defeat opens the tier above only when the manager allows going there directly.
        UnlockNextTier(NormalTierIndex);
    }

    // With the player outside no timer is started; walking in later goes through OnEntered and
    // shows the button at once.
    if (_playerCollidersInside.empty() || !CanShowReSummonUI())
        return;
    _delayedShow = CallAfter(m_ShowDelayAfterBossDefeat, [this] {
        // The handle is emptied first because TryShowResummonButton refuses while the delay is
        // still running.
        _delayedShow = {};
        TryShowResummonButton();
    });
}

namespace {

// Only the crab of this level counts, not a collider of some other player-like object.
bool IsCrabCollider(const Collider& collider)
{
    const Ref<PlayerEntity> player = collider.GetComponentInParent<PlayerEntity>();
    return player && LevelController::Instance && player == LevelController::Instance->PlayerEntity;
}

} // namespace

void BossResummonHandler::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (!IsCrabCollider(*other))
        return;
    // The player may have several colliders, so they are kept as a set and the offer is withdrawn
    // only when the last one leaves.
    _playerCollidersInside.insert(other);
    TryShowResummonButton();
}

void BossResummonHandler::OnExited(Ref<SceneObject>, Ref<Collider> other)
{
    if (!IsCrabCollider(*other))
        return;
    _playerCollidersInside.erase(other);
    if (_playerCollidersInside.empty())
        WithdrawOffer();
}

bool BossResummonHandler::CanShowReSummonUI() const
{
    return m_EntityTierCollection && m_ResummonButtonUI && BossResummonUI::Instance && ResummonCurrency() &&
           _bossPreyZone && _bossPreyZone->HasBossBeenKilled() && _bossPreyZone->CanOfferReSummon() &&
           HasTierAt(NormalTierIndex);
}

void BossResummonHandler::TryShowResummonButton()
{
    // Can be called from any event at any time: it does nothing during the delay after a defeat or
    // when the button is already up.
    if (!_playerCollidersInside.empty() && !_delayedShow.IsRunning() && !m_ResummonButtonUI->IsVisible() &&
        CanShowReSummonUI())
        m_ResummonButtonUI->PlayShow();
}

void BossResummonHandler::WithdrawOffer()
{
    _delayedShow.Stop();
    if (m_ResummonButtonUI->IsVisible())
        m_ResummonButtonUI->PlayHide();
    if (IsReSummonUIOpen && BossResummonUI::Instance)
        BossResummonUI::Instance->Hide(this, false);
}

// The screen

void BossResummonHandler::OnButtonClick()
{
    AudioManager::ButtonClick();
    // Conditions may have changed since the button appeared, so they are tested again on the
    // click.
    if (!CanShowReSummonUI() || !BossResummonUI::Instance)
        return;
    _selectedTierIndex = GetHighestUnlockedTierIndex();
    // Set before the screen is shown, because TrySelectTier and TrySummonSelectedTier refuse calls
    // while it is false.
    IsReSummonUIOpen = true;
    m_ResummonButtonUI->PlayHide();
    std::shared_ptr<CurrencyRewardData> meatReward, gemReward;
    GetRewardPreview(meatReward, gemReward);
    BossResummonUI::Instance->Show(this, _selectedTierIndex, IsTierUnlocked(_selectedTierIndex), ResummonCurrency(),
                                   GetResummonCostAt(_selectedTierIndex), meatReward, gemReward);
}

void BossResummonHandler::GetRewardPreview(std::shared_ptr<CurrencyRewardData>& meatReward,
                                           std::shared_ptr<CurrencyRewardData>& gemReward) const
{
    _bossPreyZone->GetResummonRewardPreview(HasTierAt(_selectedTierIndex) ? &GetTierAt(_selectedTierIndex) : nullptr,
                                            meatReward, gemReward);
}

bool BossResummonHandler::TrySelectTier(int tierIndex)
{
    if (!IsReSummonUIOpen || !IsTierUnlocked(tierIndex))
        return false;
    _selectedTierIndex = tierIndex;
    if (BossResummonUI::Instance) {
        std::shared_ptr<CurrencyRewardData> meatReward, gemReward;
        GetRewardPreview(meatReward, gemReward);
        BossResummonUI::Instance->RefreshTierSelection(tierIndex, IsTierUnlocked(tierIndex), ResummonCurrency(),
                                                       GetResummonCostAt(tierIndex), meatReward, gemReward);
    }
    return true;
}

bool BossResummonHandler::TrySummonSelectedTier()
{
    if (!IsReSummonUIOpen || !BossResummonUI::Instance || !IsTierUnlocked(_selectedTierIndex) ||
        !CanAffordTier(_selectedTierIndex))
        return false;
    // Nothing is spawned or paid here. The index is parked before hiding, and OnReSummonUIHidden
    // picks it up once the screen is gone.
    _pendingSummonTierIndex = _selectedTierIndex;
    BossResummonUI::Instance->Hide(this, true);
    return true;
}

void BossResummonHandler::OnReSummonUIHidden(Ref<BossResummonUI> resummonUI, bool summonSelectedTier)
{
    if (resummonUI != BossResummonUI::Instance)
        return;
    IsReSummonUIOpen = false;
    // Closed without a summons, so the button returns if the player is still inside and the offer
    // still stands.
    if (!summonSelectedTier)
        return TryShowResummonButton();
    // The exchange empties the parked index, so one confirmation can lead to one summons only.
    Summon(std::exchange(_pendingSummonTierIndex, InvalidTierIndex));
}

void BossResummonHandler::Summon(int tierIndex)
{
    // Checked again because the balance can change while the screen is hiding.
    if (!IsTierUnlocked(tierIndex) || !CanAffordTier(tierIndex))
        return;
    // Set before the spawn so that the handler already knows which tier is being fought, and taken
    // back if the zone refuses.
    _activeSummonedTierIndex = tierIndex;
    if (!_bossPreyZone->TrySummonTier(GetTierAt(tierIndex))) {
        _activeSummonedTierIndex = InvalidTierIndex;
        return;
    }
    // Paid only after the zone has accepted, so a refused summons costs nothing.
    ResummonCurrency()->DeductFromAccount(GetResummonCostAt(tierIndex));
    AnalyticsController::SendBossResummonEvent(BossData()->m_EnemyName, tierIndex + 1);
    BossResummoned.Raise(_bossPreyZone);
}

} // namespace Pelanor

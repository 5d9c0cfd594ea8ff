#include "game/world/bosses/BossResummonHandler.h"

#include "analytics/game/AnalyticsController.h"
#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveSystem.h"
#include "framework/ui/UIPanel.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/audio/AudioManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/enemies/data/EnemyEntityData.h"
#include "game/world/bosses/BossResummonManager.h"
#include "game/world/bosses/BossResummonUI.h"

namespace Pelanor {

REGISTER(BossResummonHandler, m_EntityTierCollection, m_TriggerEventLauncher, m_ResummonButtonUI, m_ResummonButton,
         m_ShowDelayAfterBossDefeat);

void BossResummonHandler::Start()
{
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &BossResummonHandler::OnEntered);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &BossResummonHandler::OnExited);
    m_ResummonButton->OnClick.Subscribe(this, &BossResummonHandler::OnButtonClick);
    BossResummonManager::Instance->UnlockedKey->OnValueChanged.Subscribe(this,
                                                                         &BossResummonHandler::TryShowResummonButton);
}

void BossResummonHandler::Initialize(Ref<BossPreyZone> bossPreyZone)
{
    _bossPreyZone = bossPreyZone;
    const int next = FindNextAvailableTierIndex(NormalTierIndex);
    const int unlocked =
        next > 0 && BossResummonManager::Instance->CanSummonHigherTierDirectly ? next : NormalTierIndex;
    _highestUnlockedTierIndex = FindHighestAvailableTierIndex(LoadHighestUnlockedTierIndex(unlocked));
    _selectedTierIndex = _highestUnlockedTierIndex;
}

// Tiers

const EntityTier& BossResummonHandler::NormalTier() const
{
    return HasTierAt(NormalTierIndex) ? GetTierAt(NormalTierIndex) : EntityTier::Default;
}

Ref<Currency> BossResummonHandler::ResummonCurrency() { return CurrencyManager::Instance->ResummonCurrency; }

bool BossResummonHandler::CanAffordTier(int index) const
{
    if (!IsTierUnlocked(index) || !ResummonCurrency())
        return false;
    return CurrencyManager::Instance->EnableBypassCurrency ||
           ResummonCurrency()->CurrencyInAccount() >= GetResummonCostAt(index);
}

int BossResummonHandler::FindNextAvailableTierIndex(int tierIndex) const
{
    return HasTierAt(tierIndex + 1) ? tierIndex + 1 : InvalidTierIndex;
}

int BossResummonHandler::FindHighestAvailableTierIndex(int maximumTierIndex) const
{
    return std::max(NormalTierIndex, std::min(maximumTierIndex, MaximumTierIndex()));
}

std::string BossResummonHandler::TierSaveKey() const
{
    return fmt::format("BossResummon_{}_HighestUnlockedTierV2", BossData()->GetDataName());
}

int BossResummonHandler::LoadHighestUnlockedTierIndex(int defaultUnlockedTierIndex) const
{
    if (SaveSystem::HasKey(TierSaveKey()))
        return SaveSystem::GetInt(TierSaveKey(), defaultUnlockedTierIndex);
    // Older saves count the tiers from 1.
    const std::string legacyKey = fmt::format("BossResummon_{}_HighestUnlockedTier", BossData()->GetDataName());
    return std::max(1, SaveSystem::GetInt(legacyKey, defaultUnlockedTierIndex + 1)) - 1;
}

void BossResummonHandler::UnlockNextTier(int defeatedTierIndex)
{
    const int next = FindNextAvailableTierIndex(defeatedTierIndex);
    if (next <= _highestUnlockedTierIndex)
        return;
    _highestUnlockedTierIndex = next;
    SaveSystem::SetInt(TierSaveKey(), next);
    SaveSystem::Save();
}

// The offer

void BossResummonHandler::OnNormalBossSpawned()
{
    WithdrawOffer();
    _pendingSummonTierIndex = _activeSummonedTierIndex = InvalidTierIndex;
    _selectedTierIndex = NormalTierIndex;
}

void BossResummonHandler::OnBossDefeated(bool summonedTierDefeated)
{
    if (summonedTierDefeated)
        UnlockNextTier(std::exchange(_activeSummonedTierIndex, InvalidTierIndex));
    else if (BossResummonManager::Instance->CanSummonHigherTierDirectly)
        UnlockNextTier(NormalTierIndex);

    if (_playerCollidersInside.empty() || !CanShowReSummonUI())
        return;
    _isShowDelayed = true;
    _delayedShow = CallAfter(m_ShowDelayAfterBossDefeat, [this] {
        _isShowDelayed = false;
        TryShowResummonButton();
    });
}

void BossResummonHandler::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    if (!other->GetComponentInParent<PlayerEntity>())
        return;
    std::erase(_playerCollidersInside, other);
    _playerCollidersInside.push_back(other);
    TryShowResummonButton();
}

void BossResummonHandler::OnExited(Ref<SceneObject>, Ref<Collider> other)
{
    if (std::erase(_playerCollidersInside, other) > 0 && _playerCollidersInside.empty())
        WithdrawOffer();
}

bool BossResummonHandler::CanShowReSummonUI() const
{
    return HasTierAt(NormalTierIndex) && BossResummonUI::Instance && ResummonCurrency() && _bossPreyZone &&
           _bossPreyZone->HasBossBeenKilled() && _bossPreyZone->CanOfferReSummon();
}

void BossResummonHandler::TryShowResummonButton()
{
    if (!_playerCollidersInside.empty() && !_isShowDelayed && !m_ResummonButtonUI->IsVisible() && CanShowReSummonUI())
        m_ResummonButtonUI->PlayShow();
}

void BossResummonHandler::WithdrawOffer()
{
    _delayedShow.Stop();
    _isShowDelayed = false;
    if (m_ResummonButtonUI->IsVisible())
        m_ResummonButtonUI->PlayHide();
    if (IsReSummonUIOpen && BossResummonUI::Instance)
        BossResummonUI::Instance->Hide(this, false);
}

// The screen

void BossResummonHandler::OnButtonClick()
{
    AudioManager::ButtonClick();
    if (!CanShowReSummonUI())
        return;
    _selectedTierIndex = GetHighestUnlockedTierIndex();
    IsReSummonUIOpen = true;
    m_ResummonButtonUI->PlayHide();
    BossResummonUI::Instance->Show(this);
}

ResummonRewards BossResummonHandler::GetRewardPreview() const
{
    return _bossPreyZone->GetResummonRewardPreview(GetTierAt(_selectedTierIndex));
}

bool BossResummonHandler::TrySelectTier(int tierIndex)
{
    if (!IsReSummonUIOpen || !IsTierUnlocked(tierIndex))
        return false;
    _selectedTierIndex = tierIndex;
    BossResummonUI::Instance->RefreshTierSelection();
    return true;
}

bool BossResummonHandler::TrySummonSelectedTier()
{
    if (!IsReSummonUIOpen || !CanAffordTier(_selectedTierIndex))
        return false;
    _pendingSummonTierIndex = _selectedTierIndex;
    BossResummonUI::Instance->Hide(this, true);
    return true;
}

void BossResummonHandler::OnReSummonUIHidden(Ref<BossResummonUI> resummonUI, bool summonSelectedTier)
{
    if (resummonUI != BossResummonUI::Instance)
        return;
    IsReSummonUIOpen = false;
    if (summonSelectedTier)
        Summon(std::exchange(_pendingSummonTierIndex, InvalidTierIndex));
    else
        TryShowResummonButton();
}

void BossResummonHandler::Summon(int tierIndex)
{
    if (!CanAffordTier(tierIndex) || !_bossPreyZone->TrySummonTier(GetTierAt(tierIndex)))
        return;
    _activeSummonedTierIndex = tierIndex;
    ResummonCurrency()->DeductFromAccount(GetResummonCostAt(tierIndex));
    AnalyticsController::SendBossResummonEvent(BossData()->m_EnemyName, tierIndex + 1);
    BossResummoned.Raise(_bossPreyZone);
}

} // namespace Pelanor

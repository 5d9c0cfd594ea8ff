/*
 * Follows the experience balance and reports each change of level. On enabling, it takes the
 * current tier as its starting point; from then on the currency drives it from two sides: a clamp
 * hook trims gains while the chapter cap holds, and the update event recomputes the tier. Both
 * hooks point back at this object, so Cleanup has to take them off again.
 */
#include "game/data/levels/PlayerLevelManager.h"

#include "analytics/game/EventHelpers.h"
#include "engine/content/Register.h"
#include "game/boot/levels/LevelController.h"
#include "game/data/areas/AreaManager.h"
#include "game/data/currencies/CurrencyManager.h"

namespace Pelanor {

REGISTER(PlayerLevelManager, PlayerLevelsData, m_PreChapter2LevelCap);

void PlayerLevelManager::OnSingletonEnabled()
{
    CleanUpOnExitingPlayModeExtensionMethods::RegisterForCleanupOnExitingPlayMode(*this);
    _xp = CurrencyManager::Instance->XpCurrency;
    // Read before subscribing, so the first update compares with the real tier and not with the
    // initial 0, which would look like a level-up.
    _playerTier = PlayerLevelsData->GetCurrentTier(_xp->CurrencyInAccount());
    _xp->Update.Subscribe(this, &PlayerLevelManager::OnXpUpdated);
    _hasPreChapter2Cap = m_PreChapter2LevelCap > 0;
    // With a cap of 5 and a fifth row that completes at 1000, the limit is 999, which holds the
    // tier at 4 and the level at 5. A cap beyond the table counts as its last row.
    if (_hasPreChapter2Cap)
        _preChapter2CapXp =
            PlayerLevelsData->GetDataAtTier(std::min(m_PreChapter2LevelCap, PlayerLevelsData->MaxLevel()) - 1)
                .m_CumulativeXpAmount -
            1;
    _xp->SetAddAmountToClampMethod([this](int64_t amount) { return ClampXpGain(amount); });
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    LevelController::WhenGameplaySceneLoaded({this, &PlayerLevelManager::OnGameplaySceneLoaded});
}

void PlayerLevelManager::OnGameplaySceneLoaded()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    // Level 1 is where a player begins, so no tier change in OnXpUpdated reports its start.
    if (_xp->CurrencyInAccount() == 0)
        UserLevelEventHelper::SendXPLevelStartedEvent(1);
}

void PlayerLevelManager::Cleanup()
{
    LevelController::OnGameplaySceneLoaded.UnsubscribeAll(this);
    if (_xp) {
        _xp->Update.UnsubscribeAll(this);
        _xp->SetAddAmountToClampMethod({});
    }
    OnPlayerLevelledUp.Clear();
}

int64_t PlayerLevelManager::ClampXpGain(int64_t amount) const
{
    if (!_hasPreChapter2Cap || AreaManager::CurrentChapterId() > ChapterId::Chapter1)
        return amount;
    // With a limit of 999 and a balance of 990, a gain of 50 becomes 9; at or above the limit it
    // becomes 0.
    return std::min(amount, std::max<int64_t>(0, _preChapter2CapXp - _xp->CurrencyInAccount()));
}

void PlayerLevelManager::OnXpUpdated()
{
    const int tier = PlayerLevelsData->GetCurrentTier(_xp->CurrencyInAccount());
    // The new tier is stored before the comparison, so listeners that ask for the level already
    // get the new one.
    if (std::exchange(_playerTier, tier) == tier)
        return;
    FunnelEventHelper::SendXPLevelCompletedEvent(tier + 1);
    UserLevelEventHelper::SendXPLevelStartedEvent(tier + 1);
    // One timer runs at a time: a further change within the second leaves the flag set and the
    // first timer's end in place.
    if (!std::exchange(JustPlayerLeveledUp, true))
        Routines::CallAfter(1, {this, [] { JustPlayerLeveledUp = false; }}, TimeMode::Unscaled);
    OnPlayerLevelledUp.Raise(tier + 1);
}

} // namespace Pelanor

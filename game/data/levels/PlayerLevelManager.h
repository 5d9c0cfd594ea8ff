#pragma once

#include "framework/singletons/ResetTasks.h"
#include "framework/singletons/ScriptableSingletonBase.h"
#include "game/data/levels/UserLevelsData.h"

namespace Pelanor {

class Currency;

/// The player's level, which is never stored but follows the experience balance.
class PlayerLevelManager : public ScriptableSingletonBase<PlayerLevelManager>, public ICleanupOnExitingPlaymode {
    ENGINE_TYPE(PlayerLevelManager, Asset)

public:
    int CurrentPlayerXPLevel() const { return _playerTier + 1; }

    void Cleanup() override;

    Ref<UserLevelsData> PlayerLevelsData;

private:
    /// The highest level before the second chapter; 0 for no cap.
    int m_PreChapter2LevelCap = 0;

    Ref<Currency> _xp;
    int _playerTier = 0;
    bool _hasPreChapter2Cap = false;
    /// The most experience there may be while the cap holds: one point short of completing the capped level.
    int _preChapter2CapXp = 0;

public:
    /// The new level; raised once however many rows were passed.
    Event<int> OnPlayerLevelledUp;
    /// True for a second after the level changed.
    static inline bool JustPlayerLeveledUp = false;

protected:
    void OnSingletonEnabled() override;

private:
    void OnGameplaySceneLoaded();
    void OnXpUpdated();
    int64_t ClampXpGain(int64_t amount) const;
};

} // namespace Pelanor

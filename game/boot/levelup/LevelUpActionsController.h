#pragma once

#include "game/boot/levelup/ILevelUpAction.h"

namespace Pelanor {

namespace LevelUpReward {
class LevelUpRewardUI;
}
using LevelUpReward::LevelUpRewardUI;
class WallBlocksController;

/// After a level-up, runs the reward screen, then the walls, then the features that asked for a turn.
class LevelUpActionsController : public Component {
    ENGINE_TYPE(LevelUpActionsController, Component)

public:
    static constexpr int RewardOrder = 0, AreaUnlockOrder = 1, UnorderedActionOrder = 100;
    static constexpr std::string_view LastLeveledUpAtKey = "LastLeveledUpAt";

    static inline Ref<LevelUpActionsController> Instance;

    /// A feature adds itself in its own level-up handler, and removes itself once all actions are completed.
    void AddToILevelUpAction(Ref<ILevelUpAction> action) { AddUnique(_actions, action); }
    void RemoveFromILevelUpAction(Ref<ILevelUpAction> action);
    bool IsRunning() const { return _isRunning; }

    /// Seconds of play.
    float GetTimePassedSinceLastLevelUp() const;
    /// The total experience that reaches that level.
    int GetXpNeededToReachLevel(int xpLevel) const;

    Event<> OnAllLevelUpActionsCompleted;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPlayerLevelledUp(int level);
    void AddWallController();
    int OrderOf(Ref<ILevelUpAction> action) const;
    void StartCurrentAction();
    void OnActionCompleted();
    void StopAwaiting();
    void Cancel();

    Ref<LevelUpRewardUI> m_LevelUpRewardUI;

    std::vector<Ref<ILevelUpAction>> _actions;
    Ref<WallBlocksController> _wallController;
    Ref<ILevelUpAction> _pendingAction;
    int _currentIndex = 0;
    bool _isRunning = false;
    float _lastLeveledUpAt = 0;
};

} // namespace Pelanor

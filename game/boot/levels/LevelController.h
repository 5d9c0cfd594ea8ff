#pragma once

#include "game/Prelude.h"

namespace Engine {
class PlaylistController;
}

namespace Pelanor {

class BaseUpgradeData;
class CargoStorage;
class Currency;
class PlayerAttackController;
class PlayerAttackStrategy;
class PlayerEntity;
namespace Characters::Player {
class PlayerLocomotion;
}
using Characters::Player::PlayerLocomotion;
namespace Characters::Player {
class PlayerModelHandler;
}
using Characters::Player::PlayerModelHandler;
class PlayerUpgradeData;
class UserLevelsData;
class WallBlock;

ENGINE_ENUM(GameStates, Started = 1, Failed = 2, Completed = 3);

/// The root of the gameplay scene: where to find the crab, and the three moments of a level's load.
class LevelController : public Component {
    ENGINE_TYPE(LevelController, Component)

public:
    static inline Ref<LevelController> Instance;

    // Each is raised once for a level, in this order, and loses its subscribers with the level.

    /// The controller's first frame; subscribe on creation.
    static inline Event<> OnLevelStartedLoading;
    /// Every scene of the level is there.
    static inline Event<> OnGameplaySceneLoaded;
    /// The crab is placed and the loading screen gone.
    static inline Event<> OnLevelLoaded;

    /// These call back at that moment, or at once if it has passed: `WhenLevelLoaded({this, &Shop::Open})`.
    static void WhenGameplaySceneLoaded(const Action& action);
    static void WhenLevelLoaded(const Action& action);

    Ref<Pelanor::PlayerUpgradeData> PlayerUpgradeData() const { return m_PlayerUpgradeData; }
    Ref<UserLevelsData> UsersLevelData() const { return m_UsersLevelData; }
    bool CanGiveProbabilityBasedReward() const;

    void SetGameState(GameStates state);
    void ResetQuestTime() { QuestTimer = 0; }
    void ResetAreaTime() { AreaTimer = 0; }
    void ResetObjectiveTime() { ObjectiveTimer = 0; }

    // For developer tools.
    void GoToNextXPLevel();
    void ForceUpdatePlayerModel(int tier);

    // Plain fields that only this controller assigns, at creation: an accessor of the same name would hide
    // the component type of that name in every class that reads it.
    Ref<Pelanor::PlayerEntity> PlayerEntity;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FindPlayerParts();
    void LoadUpgradeData();
    Routine FireLevelLoadedAfterCurrentFrame();
    void OnAllSceneLoaded();
    void ReassignWallBlocks();

    Ref<Pelanor::PlayerUpgradeData> m_PlayerUpgradeData;
    Ref<BaseUpgradeData> m_BlackMarketUpgradeData;
    OptionalRef<BaseUpgradeData> m_BlackMarket2UpgradeData;
    std::vector<Ref<BaseUpgradeData>> m_MeatFarmUpgradeDataList;
    Ref<UserLevelsData> m_UsersLevelData;
    Ref<PlayerModelHandler> m_PlayerModelHandler;
    Ref<Currency> m_Xp;
    Ref<PlaylistController> m_DefaultPlayListController;

public:
    // Plain fields, as the crab's entity above, for the same reason.
    Ref<Pelanor::PlayerLocomotion> PlayerLocomotion;
    Ref<Pelanor::PlayerAttackController> PlayerAttackController;
    Ref<Pelanor::PlayerAttackStrategy> PlayerAttackStrategy;
    Ref<CargoStorage> PlayerStorage;

    GameStates GameState = GameStates::Started;
    Event<GameStates> GameStateChangeEvent;
    /// Scaled seconds since each was reset.
    float QuestTimer = 0, AreaTimer = 0, ObjectiveTimer = 0;
    bool IsGameplaySceneLoaded = false;
    bool IsLevelLoaded = false;

private:
    std::vector<Ref<WallBlock>> _wallBlocks;
};

} // namespace Pelanor

/*
 * Drives a level from the gameplay scene's creation to its teardown and announces the stages of
 * its load. Creation claims the static `Instance`, finds the crab's components and loads upgrade
 * data; the first frame raises the first event and starts a routine that waits for the level's
 * scenes. The last event comes from the scene loader, once its waiting processes are done. The
 * events are static and outlive the component, so the controller in charge clears them when it is
 * destroyed, while the flags beside them let latecomers run at once.
 */
#include "game/boot/levels/LevelController.h"

#include "analytics/game/MeaningfulEvents.h"
#include "engine/audio/PlaylistController.h"
#include "engine/content/Register.h"
#include "framework/utilities/Helper.h"
#include "game/boot/audio/AudioManager.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoader.h"
#include "game/boot/walls/WallBlock.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/model/PlayerModelHandler.h"
#include "game/characters/movement/PlayerLocomotion.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/Currency.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/UserLevelsData.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/upgrades/AllUpgradeStatDataHolder.h"
#include "game/dungeons/DungeonManager.h"
#include "game/progression/upgrades/PlayerUpgradeData.h"
#include "game/shops/trader/Trader.h"
#include "game/world/cargo/CargoStorage.h"

namespace Pelanor {

REGISTER(LevelController, PlayerEntity, m_PlayerUpgradeData, m_BlackMarketUpgradeData, m_BlackMarket2UpgradeData,
         m_MeatFarmUpgradeDataList, m_UsersLevelData, m_PlayerModelHandler, m_Xp, m_DefaultPlayListController);

void LevelController::WhenGameplaySceneLoaded(const Action& action)
{
    // With no controller yet, the action is subscribed to the static event, so callers need not
    // wait for the controller to exist.
    if (Instance && Instance->IsGameplaySceneLoaded)
        action();
    else
        OnGameplaySceneLoaded.Subscribe(action);
}

void LevelController::WhenLevelLoaded(const Action& action)
{
    if (Instance && Instance->IsLevelLoaded)
        action();
    else
        OnLevelLoaded.Subscribe(action);
}

void LevelController::OnCreate()
{
    // The first controller to be created keeps `Instance`; a later one logs its path, destroys its
    // whole object and never subscribes to the loader.
    if (Instance) {
        Log::Error("There has been two LevelController. Deleting One");
        Log::Error(Helper::FullObjectPath(GetSceneObject()));
        Destroy(GetSceneObject());
    } else {
        Instance = this;
        Log::Info("Level Controller Awake");
        // Done at creation, so the crab's parts are set before `Start` raises the first event to
        // listeners that may read them.
        FindPlayerParts();
        LoadUpgradeData();
        SceneLoader::Instance->OnAllSceneLoadingProcessCompleted.Subscribe(this, &LevelController::OnAllSceneLoaded);
    }
    SetGameState(GameStates::Started);
}

void LevelController::FindPlayerParts()
{
    // The types are spelled with their namespace because the fields of the same names hide them
    // inside this class.
    PlayerLocomotion = PlayerEntity->GetComponent<Pelanor::PlayerLocomotion>();
    PlayerAttackController = PlayerEntity->GetComponent<Pelanor::PlayerAttackController>();
    PlayerAttackStrategy = PlayerEntity->GetComponent<Pelanor::PlayerAttackStrategy>();
    PlayerStorage = PlayerEntity->GetComponent<CargoStorage>();
}

void LevelController::LoadUpgradeData()
{
    m_PlayerUpgradeData->LoadData();
    m_BlackMarketUpgradeData->LoadData();
    // This one is an optional reference and may be unset, unlike the two above.
    if (m_BlackMarket2UpgradeData)
        m_BlackMarket2UpgradeData->LoadData();
    for (const Ref<BaseUpgradeData>& farm : m_MeatFarmUpgradeDataList)
        farm->LoadData();
    if (const auto boosts = AllUpgradeStatDataHolder::Instance->BotAndFarmBoostData.As<BaseUpgradeData>())
        boosts->LoadData();
    // Comes after the `LoadData` calls, so that the calculation finds the upgrade data already
    // loaded.
    StatsManager::Instance->CalculateStats();
}

void LevelController::Start()
{
    Log::Info("Level Controller Start");
    if (m_UsersLevelData->GetCurrentTier(m_Xp->CurrencyInAccount()) == 1)
        ResetAreaTime();
    AudioManager::SetDefaultPlaylistController(m_DefaultPlayListController);
    // A listener that throws must not keep the level's later moments from coming.
    Loop::Guarded(this, [] { OnLevelStartedLoading.Raise(); });
    // Started after the event above, which keeps the loading event ahead of the scene-loaded one.
    StartBound(FireLevelLoadedAfterCurrentFrame());
}

Routine LevelController::FireLevelLoadedAfterCurrentFrame()
{
    co_await EndOfFrame();
    // Not a bare count of open scenes: that counts the loader's own scene and can pass before the essential one.
    co_await Until([] { return LevelManager::Instance->AreGameScenesLoaded(); });
    // Set before the event is raised, so that a listener calling `WhenGameplaySceneLoaded` runs at
    // once instead of subscribing to an event that has already come.
    IsGameplaySceneLoaded = true;
    Log::Info("On Gameplay scene Loaded");
    // The wall blocks are gathered when the loader reports completion, not here.
    SceneLoader::Instance->OnAllSceneLoadingProcessCompleted.Subscribe(this, &LevelController::ReassignWallBlocks);

    using enum MeaningfulEvents::ExtraParameters;
    // The event is left out when the level is a dungeon or the crab is on its way out of one.
    if (!LevelManager::Instance->IsInDungeon() && !DungeonManager::Instance->HasPendingExit())
        MeaningfulEvents::SendEvent("login_dailyfirst", {}, {FUNNEL_EVENT_ID, CURRENT_AREA});
    OnGameplaySceneLoaded.Raise();
}

// `std::exchange` returns the old flag while setting the new one: the first call sees false and
// raises the event, a second sees true and does nothing. The flag is already set when listeners
// run.
void LevelController::OnAllSceneLoaded()
{
    // Another load finishing while this level stands (an additive scene) must not start its popups again.
    if (!std::exchange(IsLevelLoaded, true))
        OnLevelLoaded.Raise();
}

void LevelController::ReassignWallBlocks()
{
    // Unsubscribes itself first, so the search through the scene runs for one completed load, not
    // for later additive ones.
    SceneLoader::Instance->OnAllSceneLoadingProcessCompleted.Unsubscribe(this, &LevelController::ReassignWallBlocks);
    _wallBlocks = FindComponents<WallBlock>();
    Log::Info("[LevelController] Reassigned wall blocks. Count: {}", _wallBlocks.size());
}

void LevelController::Update()
{
    QuestTimer += Time::Delta();
    AreaTimer += Time::Delta();
    ObjectiveTimer += Time::Delta();
}

void LevelController::OnDestroy()
{
    // Taken before `Instance` is cleared, because the answer is needed again further down.
    const bool inCharge = Instance == this;
    if (inCharge)
        Instance = nullptr;
    IsGameplaySceneLoaded = IsLevelLoaded = false;
    // A rejected second controller must not take the level's subscribers with it.
    if (inCharge) {
        OnLevelStartedLoading.Clear();
        OnGameplaySceneLoaded.Clear();
        OnLevelLoaded.Clear();
    }
    // The loader may be gone before this component. If it is still there, it must drop both
    // handlers, or a later load would call into a destroyed controller.
    if (SceneLoader::Instance) {
        SceneLoader::Instance->OnAllSceneLoadingProcessCompleted.Unsubscribe(this, &LevelController::OnAllSceneLoaded);
        SceneLoader::Instance->OnAllSceneLoadingProcessCompleted.Unsubscribe(this,
                                                                             &LevelController::ReassignWallBlocks);
    }
}

void LevelController::SetGameState(GameStates state)
{
    // Stored before the event, so listeners that read `GameState` see the new value. Setting the
    // same state again still raises the event.
    GameState = state;
    GameStateChangeEvent.Raise(state);
}

bool LevelController::CanGiveProbabilityBasedReward() const
{
    // Rare finds wait until the trader is there to buy them.
    return TraderNPCInteraction::AllowsProbabilityDrops();
}

void LevelController::GoToNextXPLevel()
{
    Currency& xp = *CurrencyManager::Instance->XpCurrency;
    // Tops the account up to the current tier's cumulative amount: with 320 held and 500 needed,
    // 180 is added. At the highest level nothing changes.
    const int tier = m_UsersLevelData->GetCurrentTier(xp.CurrencyInAccount());
    if (tier < m_UsersLevelData->MaxLevel())
        xp.AddToAccount(m_UsersLevelData->GetDataAtTier(tier).m_CumulativeXpAmount - xp.CurrencyInAccount());
}

void LevelController::ForceUpdatePlayerModel(int tier) { m_PlayerModelHandler->ForceUpdatePlayerModel(tier); }

} // namespace Pelanor

#include "engine/console/DebugConsole.h"
#include "engine/core/Loop.h"
#include "engine/core/Numbers.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/data/localization/LocalizationSettings.h"
#include "game/data/stats/StatsManager.h"
#include "game/data/time/GamePlayDataManager.h"
#include "game/data/time/TimeManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/screens/DungeonHubUI.h"
#include "game/items/inventory/ItemInventory.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/world/bosses/BossResummonManager.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/PreyZone.h"

// The console's options that change or show the game's state.
namespace Pelanor {
namespace {

using DebugConsole::Option;

int DungeonTier = 1, XPCurrency = 5, CurrencyAmount = 100, _skinIndex = 1;
float MeatMultiplier = 9999;

Option Switch(std::string label, bool& flag)
{
    return Option::Flag(std::move(label), [&flag] { return flag; }, [&flag](bool on) { flag = on; });
}

Option Whole(std::string label, int& value, int least = std::numeric_limits<int>::min())
{
    return Option::Number(
        std::move(label), [&value] { return value; },
        [&value, least](double wanted) { value = std::max(least, Numbers::ToInt(wanted)); });
}

/// The console is there from boot on, before the gameplay scene's managers are.
template<class Manager>
Option With(std::string label, auto action)
{
    return Option::Action(label, [=] {
        if (Manager::Instance)
            std::invoke(action, *Manager::Instance);
        else
            Log::Warning("[DebugOptions] {} is not available in this scene.", label);
    });
}

Option Grant(std::string label, std::vector<OptionalRef<Currency> CurrencyManager::*> currencies)
{
    return With<CurrencyManager>(std::move(label), [=](CurrencyManager& manager) {
        for (const auto currency : currencies)
            (manager.*currency)->AddToAccount(CurrencyAmount);
    });
}

void EnterFirstDungeon(DungeonManager& manager)
{
    if (manager.Dungeons().empty())
        return Log::Warning("[DebugOptions] No dungeons registered on the Dungeon Manager.");
    manager.EnterDungeon(manager.Dungeons().front(), DungeonTier - 1, false);
}

void OpenDungeonHub()
{
    if (const Ref<DungeonHubUI> hub = DungeonHubUI::Ensure())
        hub->Open(nullptr, DungeonHubOpenSource::Debug);
    else
        Log::Warning("[DebugOptions] The Dungeon Hub button is not in the loaded scenes.");
}

void SetDungeonTimeLeftTo5Seconds(DungeonManager& manager)
{
    if (const DungeonRunPtr run = manager.CurrentRun())
        run->TickClock(run->RemainingSeconds() - 5);
}

void UseUpDungeonTierClears(DungeonManager& manager)
{
    if (!manager.Dungeons().empty())
        manager.UseUpTierClears(manager.Dungeons().front(), DungeonTier - 1);
}

void AddLotsOfMeat(CurrencyManager& manager)
{
    manager.MeatCurrency->AddToAccount(manager.CurrencyRewardMultiplier()->GetAmount(
        manager.MeatCurrency, PlayerLevelManager::Instance->CurrentPlayerXPLevel(), MeatMultiplier));
}

void FastForwardByAnDay()
{
    for (int hour = 0; hour < 24; ++hour)
        TimeManager::FastForwardTimeByAnHour();
}

void ClearData()
{
    SaveSystem::DeleteAll();
    Preferences::DeleteAll();
}

void PrintGameplayInfo(GamePlayDataManager& data)
{
    Log::Info("GamePlayTime: {}", data.CumulativeTimePlayed());
    Log::Info("GamePlayTimeBucket: {}", data.CurrentPlayTimeBucket());
    Log::Info("RV Ad Watch Count: {}", data.TotalRvAdWatchCount);
    Log::Info("IS Ad Watch Count: {}", data.TotalIsAdWatchCount);
    Log::Info("Death Count: {}", data.TotalPlayerDeathCount);
}

std::vector<Option> CurrencyOptions()
{
    using M = CurrencyManager;
    return {
        Whole("CurrencyAmount", CurrencyAmount),
        Option::Number(
            "MeatMultiplier", [] { return MeatMultiplier; },
            [](double value) { MeatMultiplier = static_cast<float>(value); }),
        Option::Flag(
            "BypassCurrencyCheck", [] { return M::Instance->EnableBypassCurrency; },
            [](bool on) { M::Instance->EnableBypassCurrency = on; }),
        With<M>("AddLotsOfMeat", AddLotsOfMeat),
        Grant("AddMeat", {&M::MeatCurrency}),
        Grant("AddPearlBlack", {&M::PearlCurrencyBlack}),
        Grant("AddPearl", {&M::PearlCurrencyCyan}),
        Grant("AddSkipKey", {&M::SkipKeyCurrency}),
        Grant("AddDiamond", {&M::DiamondCurrency}),
        Grant("AddGem", {&M::GemCurrency}),
        Grant("AddBlueGem", {&M::GemBlueCurrency}),
        Grant("AddResearchTicket", {&M::ResearchTicketCurrency}),
        Grant("AddBossResummonCurrency", {&M::ResummonCurrency}),
        With<BossResummonManager>("UnlockBossResummon", &BossResummonManager::Unlock),
        Grant("AddDungeonTicket", {&M::DungeonTicketCurrency}),
        Grant("AddAll", {&M::MeatCurrency, &M::PearlCurrencyCyan, &M::PearlCurrencyBlack, &M::GemBlueCurrency,
                         &M::DiamondCurrency}),
        Grant("AddScrollAmulet", {&M::ScrollAmuletCurrency}),
        Grant("AddScrollBoots", {&M::ScrollBootsCurrency}),
        Grant("AddScrollRings", {&M::ScrollRingsCurrency}),
        Grant("AddScrollShield", {&M::ScrollShieldCurrency}),
        Grant("AddScrollWeapon", {&M::ScrollWeaponCurrency}),
        Grant("AddAllScrollsCurrencies", {&M::ScrollAmuletCurrency, &M::ScrollBootsCurrency, &M::ScrollRingsCurrency,
                                          &M::ScrollShieldCurrency, &M::ScrollWeaponCurrency})};
}

// TODO: options for achievements, foraging, the main quest's bottles, rendering, teleports and the save editor
bool AddOptions()
{
    using DebugConsole::Add;
    Add("SaveSystem",
        {Option::Action("ClearData", ClearData), Option::Action("ShowImportExportUI", SaveSystem::ShowImportExportUI)});
    Add("Currency", CurrencyOptions());
    Add("XP", {Whole("XPCurrency", XPCurrency),
               With<CurrencyManager>("AddXp", [](auto& manager) { manager.XpCurrency->AddToAccount(XPCurrency); }),
               With<LevelController>("GoToNextXPLevel", &LevelController::GoToNextXPLevel),
               With<LevelController>("NextSkin", [](auto& level) { level.ForceUpdatePlayerModel(_skinIndex++); })});
    Add("Cheat", {Switch("ToggleSpeed_R", PlayerEntity::TestMovementSpeed),
                  Switch("ToggleInvincibility_T", PlayerEntity::TestInvincibility),
                  Switch("ToggleDamage_V", PlayerAttackStrategy::TestMaxDamage)});
    Add("Objective", {With<ObjectiveManager>("CompleteObjective", &ObjectiveManager::ForceCompleteObjective),
                      With<ObjectiveManager>("NextObjective", &ObjectiveManager::ForceGoToNextObjective),
                      Switch("Complete SideQuest", AllSideQuestManager::CompleteSideQuestFromDebugOption)});
    Add("Dungeon",
        {Whole("Dungeon Tier", DungeonTier, 1),
         Option::Flag("IsInDungeon", [] { return LevelManager::Instance->IsInDungeon(); }),
         With<DungeonManager>("EnterFirstDungeon", EnterFirstDungeon), Option::Action("OpenDungeonHub", OpenDungeonHub),
         With<DungeonManager>("ExitDungeon", &DungeonManager::ExitDungeon),
         With<DungeonManager>("KillAllDungeonEnemies", &DungeonManager::KillAllDungeonEnemies),
         With<DungeonManager>("SetDungeonTimeLeftTo5Seconds", SetDungeonTimeLeftTo5Seconds),
         With<DungeonManager>("ResetDungeonClearLimits", &DungeonManager::ResetTierClearLimits),
         With<DungeonManager>("Use Up First Dungeon Tier Clears", UseUpDungeonTierClears)});
    Add("Time Management", {Option::Action("FastForwardByAMinute", TimeManager::FastForwardTimeByAMinute),
                            Option::Action("FastForwardByTenMinute", TimeManager::FastForwardTimeByTenMinute),
                            Option::Action("FastForwardByAnHour", TimeManager::FastForwardTimeByAnHour),
                            Option::Action("FastForwardByAnDay", FastForwardByAnDay)});
    Add("Localization", {Option::Number("SetLocal", LocalizationSettings::GetSavedLocal,
                                        [](double id) { LocalizationSettings::ChangeLocal(Numbers::ToInt(id)); })});
    Add("Stats", {With<StatsManager>("LogAllStats", &StatsManager::LogAllStats)});
    Add("Game", {With<ItemInventory>("AddRandomItems", &ItemInventory::AddRandomItems),
                 With<LevelManager>("GoOtherChapter", &LevelManager::GoToAnotherChapter),
                 With<GamePlayDataManager>("PrintGameplayInfo", PrintGameplayInfo),
                 With<CargoStorage>("ClearStorage", &CargoStorage::CollectAllCurrencyAndClearStorage),
                 Option::Action("ResetPreyZones", PreyZone::ResetAllPreyZoneTime)});
    return true;
}

ENGINE_AT_STARTUP(AddOptions());

} // namespace
} // namespace Pelanor

/*
 * Fills the debug console with categorised cheats, printouts and scene toggles. RegisterOptions
 * creates the single DebugOptions object and gives the console a callback; the first call of
 * Options() runs the builder functions and keeps their result. The options hold references to that
 * object and look up most managers when pressed, so the list can be built before the gameplay
 * scene exists and later edits of an amount still take effect. The scene toggles near the end
 * remember the objects they found, so that hidden ones can be shown again, and skip references
 * that have gone null.
 */
#include "tools/console/DebugOptions.h"

#include "engine/core/Loop.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Lighting.h"
#include "engine/render/Rendering.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/quality/QualityEnforcer.h"
#include "game/characters/attack/PlayerAttackStrategy.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaCollectionData.h"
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
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/mainquest/MainQuest.h"
#include "game/objectives/mainquest/MainQuestItemManager.h"
#include "game/objectives/sidequests/AllSideQuestManager.h"
#include "game/progression/missions/AchievementCollection.h"
#include "game/progression/missions/MissionCenterManager.h"
#include "game/progression/research/ResearchTreeManager.h"
#include "game/shops/ads/AdManager.h"
#include "game/shops/interstitial/InterstitialRewardChestManager.h"
#include "game/ui/layout/SafeAreaBasedResizer.h"
#include "game/world/bosses/BossResummonManager.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/foraging/ForageManager.h"
#include "game/world/foraging/ForagingManager.h"
#include "game/world/structures/ChapterNavigatorShip.h"
#include "game/world/zones/PreyZone.h"
#include "sdk/ads/AdTestUI.h"
#include "tools/console/DevTools.h"

namespace Pelanor {

using DebugConsole::Option;

namespace {

constexpr std::string_view Tag = "[DebugOptions]";

/// Managers of the gameplay scene are not there during boot, when the console may already be open.
template<class Manager>
Option With(std::string label, auto action)
{
    // Instance is tested at the press and not while the list is built, so one option survives
    // scene changes. The lambda copies both label and action, which is why label is not moved into
    // Action: the warning still needs it. std::invoke accepts a member function pointer as well as
    // a lambda or function taking the manager.
    return Option::Action(label, [=] {
        if (Manager::Instance)
            std::invoke(action, *Manager::Instance);
        else
            Log::Warning("{} {} is not available in this scene.", Tag, label);
    });
}

Option Switch(std::string label, bool& flag)
{
    // Both lambdas hold a reference to flag, so it must outlive the option. Pass a static member
    // or a field of the DebugOptions object, never a local.
    return Option::Flag(std::move(label), [&flag] { return flag; }, [&flag](bool on) { flag = on; });
}

// Carries the same lifetime rule as Switch. The wanted number is stored as it comes, with no range
// check.
Option Whole(std::string label, int& value)
{
    return Option::Int(std::move(label), [&value] { return value; }, [&value](int wanted) { value = wanted; });
}

// A second switch started while one runs would unload the scenes the first is still loading.
bool IsLoadingLevel()
{
    // Without a LevelManager there is no switch to wait for, so the answer is false and the caller
    // may go on.
    if (LevelManager::Instance && LevelManager::Instance->IsSwitchingLevel()) {
        Log::Warning("{} A level is loading; try again when it is done.", Tag);
        return true;
    }
    return false;
}

/// Flips the enabled state of the first such component of the loaded scenes.
template<class T>
Option Flip(std::string label)
{
    // The component is looked up anew at each press, inactive ones included, so nothing stale is
    // kept between scenes. If none is found, the press does nothing.
    return Option::Action(std::move(label), [] {
        if (const Ref<T> component = FindComponent<T>(Inactive::Include))
            component->SetEnabled(!component->IsEnabled());
    });
}

// Tiers count from 1 in the console and from 0 in the manager: tier 3 is passed on as 2. The
// caller reads the tier at the press, so the latest console value applies.
void EnterFirstDungeon(DungeonManager& manager, int tier)
{
    // front() on an empty list is undefined behaviour, so this test has to come first.
    if (manager.Dungeons().empty())
        return Log::Warning("{} No dungeons registered on the Dungeon Manager.", Tag);
    manager.EnterDungeon(manager.Dungeons().front(), tier - 1, false);
}

void OpenDungeonHub()
{
    // Ensure() may yield nothing, in which case the warning is the only effect.
    if (const Ref<DungeonHubUI> hub = DungeonHubUI::Ensure())
        hub->Open(nullptr, DungeonHubOpenSource::Debug);
    else
        Log::Warning("{} The Dungeon Hub button is not in the loaded scenes.", Tag);
}

void SetDungeonTimeLeftTo5Seconds(DungeonManager& manager)
{
    // Advances the clock by what exceeds five seconds: with 65 seconds left, TickClock receives
    // 60. Outside a run there is no clock, and the press does nothing.
    if (const DungeonRunPtr run = manager.CurrentRun())
        run->TickClock(run->RemainingSeconds() - 5);
}

void FastForwardByAnDay()
{
    // Makes 24 separate hour skips instead of one long jump, so whatever an hour skip triggers is
    // triggered 24 times.
    for (int hour = 0; hour < 24; ++hour)
        TimeManager::FastForwardTimeByAnHour();
}

void ClearData()
{
    // Saved values live in two stores, and clearing one leaves the other in place, so a full reset
    // needs both calls.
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

void ForceDropAllCollectedMainQuestItem(MainQuestItemManager& items)
{
    // The drop comes first so that the refresh of the quest sees its result. The drop still
    // happens when no MainQuest is present.
    items.ForceDropAllCollectedMainQuestItem();
    if (MainQuest::Instance)
        MainQuest::Instance->ForceRefresh();
}

void PrintActiveDefines()
{
    Log::Info("Printing Active Defines");
    // Prints the list twice: joined by semicolons for copying in one piece, then one symbol to a
    // line for reading.
    Log::Info("{}", Strings::Join(ActiveDefineSymbols::All, ";"));
    for (const std::string& symbol : ActiveDefineSymbols::All)
        Log::Info("{}", symbol);
}

void SafeAreaLog()
{
    const Rect area = Screen::SafeArea();
    // The lower edge is y itself, so the first two lines print the same number. The upper edge is
    // y plus height: y 40 and height 1800 give 1840.
    Log::Info("y: {}", area.y);
    Log::Info("y min: {}", area.y);
    Log::Info("y max: {}", area.y + area.height);
}

void DownloadChapter2()
{
    // This search does not ask for inactive ships, unlike the lookups that pass Inactive::Include.
    // With no ship found, the press has no effect.
    if (const Ref<ChapterNavigatorShip> ship = FindComponent<ChapterNavigatorShip>())
        ship->StartSailFlow();
}

std::vector<Option> CurrencyOptions(DebugOptions& self)
{
    using M = CurrencyManager;
    // Builds one option that adds CurrencyAmount to each listed currency. The list holds pointers
    // to members of the manager, not currencies, so they are resolved on the manager that exists
    // at the press. The amount is read through self at that moment too: after it is changed to
    // 500, the next press adds 500 without the list being rebuilt.
    const auto grant = [&self](std::string label, std::vector<OptionalRef<Currency> M::*> currencies) {
        return With<M>(std::move(label), [&self, currencies](M& manager) {
            for (const auto currency : currencies)
                (manager.*currency)->AddToAccount(self.CurrencyAmount);
        });
    };
    return {
        Whole("CurrencyAmount", self.CurrencyAmount),
        Option::Float(
            "MeatMultiplier", [&self] { return self.MeatMultiplier; },
            [&self](float value) { self.MeatMultiplier = value; }),
        Option::Flag(
            "BypassCurrencyCheck", [] { return M::Instance && M::Instance->EnableBypassCurrency; },
            [](bool on) {
                // Without a manager the new value is dropped, and the getter above then reports
                // false, so the option shows off until a manager exists.
                if (M::Instance)
                    M::Instance->EnableBypassCurrency = on;
            }),
        With<M>("AddLotsOfMeat",
                [&self](M& manager) {
                    // The reward depends on the player's level; level 1 stands in when there is no
                    // PlayerLevelManager, so the option works without one.
                    const int level =
                        PlayerLevelManager::Instance ? PlayerLevelManager::Instance->CurrentPlayerXPLevel() : 1;
                    // Unlike the plain grants, this amount comes from the reward multiplier, which
                    // gets the level and MeatMultiplier. CurrencyAmount plays no part here.
                    manager.MeatCurrency->AddToAccount(manager.CurrencyRewardMultiplier()->GetAmount(
                        manager.MeatCurrency, level, self.MeatMultiplier));
                }),
        grant("AddMeat", {&M::MeatCurrency}),
        grant("AddPearlBlack", {&M::PearlCurrencyBlack}),
        grant("AddPearl", {&M::PearlCurrencyCyan}),
        grant("AddSkipKey", {&M::SkipKeyCurrency}),
        grant("AddDiamond", {&M::DiamondCurrency}),
        grant("AddGem", {&M::GemCurrency}),
        grant("AddBlueGem", {&M::GemBlueCurrency}),
        With<ResearchTreeManager>("AddResearchTicket",
                                  [&self](ResearchTreeManager& research) {
                                      // Research tickets belong to the research manager instead of
                                      // CurrencyManager, so grant cannot reach them. The currency
                                      // may be absent, hence the test before adding.
                                      if (const Ref<Currency> tickets = research.ResearchTicketCurrency())
                                          tickets->AddToAccount(self.CurrencyAmount);
                                  }),
        grant("AddBossResummonCurrency", {&M::ResummonCurrency}),
        With<BossResummonManager>("UnlockBossResummon", &BossResummonManager::Unlock),
        grant("AddDungeonTicket", {&M::DungeonTicketCurrency}),
        grant("AddAll", {&M::MeatCurrency, &M::PearlCurrencyCyan, &M::PearlCurrencyBlack, &M::GemBlueCurrency,
                         &M::DiamondCurrency}),
        grant("AddScrollAmulet", {&M::ScrollAmuletCurrency}),
        grant("AddScrollBoots", {&M::ScrollBootsCurrency}),
        grant("AddScrollRings", {&M::ScrollRingsCurrency}),
        grant("AddScrollShield", {&M::ScrollShieldCurrency}),
        grant("AddScrollWeapon", {&M::ScrollWeaponCurrency}),
        grant("AddAllScrollsCurrencies", {&M::ScrollAmuletCurrency, &M::ScrollBootsCurrency, &M::ScrollRingsCurrency,
                                          &M::ScrollShieldCurrency, &M::ScrollWeaponCurrency})};
}

std::vector<Option> DungeonOptions(DebugOptions& self)
{
    // The tier goes through its getter and setter instead of Whole, so a change made in the
    // console passes through SetDungeonTier. IsInDungeon is given a getter but no setter, since it
    // reports a state and does not change it.
    return {
        Option::Int(
            "Dungeon Tier", [&self] { return self.DungeonTier(); }, [&self](int tier) { self.SetDungeonTier(tier); }),
        Option::Flag("IsInDungeon", [] { return LevelManager::Instance && LevelManager::Instance->IsInDungeon(); }),
        With<DungeonManager>("EnterFirstDungeon",
                             [&self](DungeonManager& manager) { EnterFirstDungeon(manager, self.DungeonTier()); }),
        Option::Action("OpenDungeonHub", OpenDungeonHub),
        With<DungeonManager>("ExitDungeon", &DungeonManager::ExitDungeon),
        With<DungeonManager>("KillAllDungeonEnemies", &DungeonManager::KillAllDungeonEnemies),
        With<DungeonManager>("SetDungeonTimeLeftTo5Seconds", SetDungeonTimeLeftTo5Seconds),
        With<DungeonManager>("ResetDungeonClearLimits", &DungeonManager::ResetTierClearLimits),
        With<DungeonManager>("Use Up First Dungeon Tier Clears", [&self](DungeonManager& manager) {
            // Converts the tier as EnterFirstDungeon does: console tier 1 uses up index 0. With no
            // dungeons registered it does nothing and, unlike EnterFirstDungeon, logs no warning.
            if (!manager.Dungeons().empty())
                manager.UseUpTierClears(manager.Dungeons().front(), self.DungeonTier() - 1);
        })};
}

std::vector<Option> AchievementOptions()
{
    using M = MissionCenterManager;
    // The daily and weekly collections are reached through the manager inside each lambda, so a
    // press acts on the collections of the manager present at that time.
    return {With<M>("UnlockDailyAchievement", [](M& m) { m.DailyAchievements->UnlockAchievement(); }),
            With<M>("ResetDailySeason", [](M& m) { m.DailyAchievements->ResetSeasonData(); }),
            With<M>("UnlockWeeklyAchievement", [](M& m) { m.WeeklyAchievements->UnlockAchievement(); }),
            With<M>("ResetWeeklySeason", [](M& m) { m.WeeklyAchievements->ResetSeasonData(); })};
}

std::vector<Option> GameOptions(DebugOptions& self)
{
    // Turns a getter and setter pair of DebugOptions into a flag option. The member pointers are
    // copied into the lambdas and called on self; get and set must belong to the same toggle, or
    // the console would show one state and change another.
    const auto named = [&self](std::string label, bool (DebugOptions::*get)() const, void (DebugOptions::*set)(bool)) {
        return Option::Flag(
            std::move(label), [&self, get] { return (self.*get)(); }, [&self, set](bool value) { (self.*set)(value); });
    };
    return {
        With<ItemInventory>("AddRandomItems", &ItemInventory::AddRandomItems),
        With<LevelManager>("GoOtherChapter",
                           [](LevelManager& levels) {
                               // The guard runs at the press, because a level may start loading at
                               // any time after the list is built. While one loads, the press only
                               // logs the warning.
                               if (!IsLoadingLevel())
                                   levels.GoToAnotherChapter();
                           }),
        With<GamePlayDataManager>("PrintGameplayInfo", PrintGameplayInfo),
        With<ForageManager>("PrintForageInfo", &ForageManager::PrintForageStatus),
        With<ForageManager>("ResetForageTime", &ForageManager::ResetForageTime),
        With<CargoStorage>("ClearStorage", &CargoStorage::CollectAllCurrencyAndClearStorage),
        With<MainQuestItemManager>("ForceDropAllCollectedMainQuestItem", ForceDropAllCollectedMainQuestItem),
        Option::Action("ResetPreyZones", PreyZone::ResetAllPreyZoneTime),
        Option::Flag(
            "ToggleEntities", [&self] { return self.ToggleEntities(); },
            [&self](bool value) { self.SetToggleEntities(value); }),
        named("ToggleTraderNpc", &DebugOptions::ToggleTraderNpc, &DebugOptions::SetToggleTraderNpc),
        named("ToggleChestOpener", &DebugOptions::ToggleChestOpener, &DebugOptions::SetToggleChestOpener),
        named("ToggleMainQuest", &DebugOptions::ToggleMainQuest, &DebugOptions::SetToggleMainQuest),
        named("ToggleEnvironment", &DebugOptions::ToggleEnvironment, &DebugOptions::SetToggleEnvironment),
        Option::Flag(
            "ToggleSkinnedMesh", [&self] { return self.ToggleSkinnedMesh(); },
            [&self](bool value) { self.SetToggleSkinnedMesh(value); }),
        Option::Flag(
            "EnableFpsMonitor", [&self] { return self.EnableFpsMonitor(); },
            [&self](bool value) { self.SetEnableFpsMonitor(value); }),
        Option::Flag(
            "ToggleUI", [&self] { return self.ToggleUI(); }, [&self](bool value) { self.SetToggleUI(value); }),
        Option::Flag(
            "ToggleWater", [&self] { return self.ToggleWater(); }, [&self](bool value) { self.SetToggleWater(value); }),
        // The render pipeline has no depth-texture flag to invert, and the option then does nothing.
        Option::Action("ToggleSceneDepth", [] {}), Option::Action("ToggleShadow", DebugOptions::ToggleShadow),
        With<LevelController>("TogglePlayer",
                              [](LevelController& level) {
                                  // PlayerEntity can be null while the controller exists. The
                                  // object's own active flag is read and inverted, so two presses
                                  // bring back the first state, whatever its parents are set to.
                                  if (level.PlayerEntity)
                                      level.PlayerEntity->GetSceneObject()->SetActive(
                                          !level.PlayerEntity->GetSceneObject()->IsActiveSelf());
                              }),
        Option::Action("PrintActiveDefines", PrintActiveDefines),
        Flip<AdditiveSceneToggleManager>("ToggleSceneUnloader"),
        // The scene-root toggler adds its options only when told to; this is the control that tells it.
        Option::Action("CreateEnvironmentButtons",
                       [] {
                           if (const auto toggler = FindComponent<AreaTogglerForDebugOptions>(Inactive::Include))
                               toggler->CreateAllEnvironmentButtons();
                       }),
        Flip<QualityLevelSwitcher>("ToggleQuality"),
        Option::Action("ToggleFPS",
                       [] {
                           if (const Ref<TargetFpsSetter> setter = FindComponent<TargetFpsSetter>(Inactive::Include))
                               setter->ToggleFPSOption();
                       }),
        With<ItemInventory>(
            "AddChosenItems",
            [](ItemInventory& items) { items.m_ItemCreationHelper.m_SingleItemCreationHelper.AddItems(); }),
        With<ItemInventory>("RemoveChosenItem",
                            [](ItemInventory& items) { items.m_ItemCreationHelper.m_ItemRemoveHelper.RemoveItems(); }),
        Option::Action("PrintForageRewards", [] {
            Assets::Load<ForagingDroppableConfig>("Forage Finds")->PrintRewards();
            ForagingManager::Instance->PrintRewards();
        })};
}

std::vector<Option> AdOptions()
{
    return {Switch("ToggleAdConfirmWindow", AdManager::ShowConfirmWindow),
            Option::Float(
                "BannerGapDp", [] { return SafeAreaBasedResizer::GapDp; },
                [](float gap) {
                    // The gap is a shared static, so it is written first and RefreshAll follows;
                    // in the reverse order the refresh would run with the old gap. The inset flag
                    // below follows the same order.
                    SafeAreaBasedResizer::GapDp = gap;
                    SafeAreaBasedResizer::RefreshAll();
                }),
            Option::Flag(
                "BannerCoversBottomInset", [] { return SafeAreaBasedResizer::BannerCoversBottomInset; },
                [](bool covers) {
                    SafeAreaBasedResizer::BannerCoversBottomInset = covers;
                    SafeAreaBasedResizer::RefreshAll();
                }),
            With<AdManager>("ShowRewardAd",
                            [](AdManager& ads) {
                                // Both callbacks do no more than log, so this option shows how the
                                // ad flow ends without granting anything of its own.
                                ads.ShowRewardedAd(RVAdID::RV_Offer_Meat,
                                                   {Owner::Process(), [] { Log::Info("Reward Success"); }},
                                                   {Owner::Process(), [] { Log::Info("Reward Close"); }});
                            }),
            With<AdManager>("ShowInterstitialAd",
                            [](AdManager& ads) { ads.ShowInterstitial(AdManager::ISAdID::IS_Reward_Chest, {}); }),
            With<InterstitialRewardChestManager>("ShowISRewardChest", &InterstitialRewardChestManager::ShowCooldownUI),
            Option::Action("MediationDebugger",
                           [] {
                               Log::Info("{} Opening the mediation debugger.", Tag);
                               Orvanta::AdTestUI::Create();
                           }),
            With<AdManager>("Show Banner", &AdManager::ShowBanner),
            Option::Action("SafeAreaLog", SafeAreaLog),
            With<AdManager>("Hide Banner", &AdManager::HideBanner)};
}

} // namespace

void DebugOptions::RegisterOptions()
{
    // A function static is built on the first call and lives until the process exits, as the
    // options need, since they keep references into it.
    static DebugOptions options;
    // Set before AddContainer, so the callback has a valid pointer from the moment the console
    // holds it.
    s_Current = &options;
    DebugConsole::AddContainer([] { return s_Current->Options(); });
}

LOOP_SYSTEM(FirstSceneLoaded, DebugOptions::RegisterOptions);

// Each call returns a copy of the stored list, but the copied options still act on the same
// DebugOptions object. The builder lambda captures this on the first call alone, so calling
// Options() on a second object would return options bound to the first one.
std::vector<std::pair<std::string, Option>> DebugOptions::Options()
{
    // Built once: the options keep references to this container, which lives as long as the process.
    static std::vector<std::pair<std::string, Option>> all = [this] {
        std::vector<std::pair<std::string, Option>> built;
        // Pairs each option of a group with its category name. Groups and their options keep the
        // order of these add calls. The vector is taken by value, so its elements can be moved out
        // without touching the caller's.
        const auto add = [&built](const std::string& category, std::vector<Option> options) {
            for (Option& option : options)
                built.emplace_back(category, std::move(option));
        };
        add("Game", GameOptions(*this));
        add("Dungeon", DungeonOptions(*this));
        // NextSkin passes the current index and advances it afterwards: from 0, three presses ask
        // for skins 0, 1 and 2. The index is not wrapped here, so it goes on growing with further
        // presses.
        add("XP", {Whole("XPCurrency", XPCurrency),
                   With<CurrencyManager>(
                       "AddXp", [this](CurrencyManager& manager) { manager.XpCurrency->AddToAccount(XPCurrency); }),
                   With<LevelController>("GoToNextXPLevel", &LevelController::GoToNextXPLevel),
                   With<LevelController>(
                       "NextSkin", [this](LevelController& level) { level.ForceUpdatePlayerModel(_skinIndex++); })});
        add("Currency", CurrencyOptions(*this));
        // These three flags are static members, so the references held by Switch stay valid, and
        // the switches can be set, even when no player is loaded.
        add("Cheat", {Switch("ToggleSpeed_R", PlayerEntity::TestMovementSpeed),
                      Switch("ToggleInvincibility_T", PlayerEntity::TestInvincibility),
                      Switch("ToggleDamage_V", PlayerAttackStrategy::TestMaxDamage)});
        // The chain can be without a collection while its manager exists, so PrintObjectiveName
        // tests for one and otherwise prints nothing. Complete SideQuest is a static flag and
        // needs no manager.
        add("Objective", {With<ObjectiveManager>("CompleteObjective", &ObjectiveManager::ForceCompleteObjective),
                          With<ObjectiveManager>("NextObjective", &ObjectiveManager::ForceGoToNextObjective),
                          Switch("Complete SideQuest", AllSideQuestManager::CompleteSideQuestFromDebugOption),
                          // An inspector tool of the chain; with no editor to run it from, the console holds it.
                          With<ObjectiveManager>("PrintObjectiveName", [](ObjectiveManager& chain) {
                              if (chain.ObjectiveCollection())
                                  chain.ObjectiveCollection()->PrintObjectiveName();
                          })});
        add("Achievements", AchievementOptions());
        // The time skips are static functions, so they need no With and can be pressed in any
        // scene.
        add("Time Management", {Option::Action("FastForwardByAMinute", TimeManager::FastForwardTimeByAMinute),
                                Option::Action("FastForwardByTenMinute", TimeManager::FastForwardTimeByTenMinute),
                                Option::Action("FastForwardByAnHour", TimeManager::FastForwardTimeByAnHour),
                                Option::Action("FastForwardByAnDay", FastForwardByAnDay),
                                // An inspector tool of the time skips; with no editor to run it from, the console
                                // holds it.
                                Option::Action("DebugSubscription", TimeManager::DebugSubscription)});
        add("SaveSystem", {Option::Action("ClearData", ClearData),
                           Option::Action("ShowImportExportUI", SaveSystem::ShowImportExportUI)});
        add("Stats", {With<StatsManager>("LogAllStats", &StatsManager::LogAllStats)});
        // The number shown is the saved id, while a new number goes to ChangeLocal, so the display
        // follows what was saved and not what was typed.
        add("Localization", {Option::Int("SetLocal", LocalizationSettings::GetSavedLocal,
                                         [](int id) { LocalizationSettings::ChangeLocal(id); })});
        // Editing the ratio just stores it. Nothing changes on screen until one of the two actions
        // is pressed, and both read the same stored ratio, one as resolution and the other as
        // render scale.
        add("Resolution",
            {Option::Float(
                 "ResolutionRatio", [this] { return ResolutionRatio; },
                 [this](float ratio) { ResolutionRatio = ratio; }),
             Option::Action("SetResolution", [this] { QualityEnforcer::ApplyResolution(ResolutionRatio); }),
             Option::Action("SetRenderScale", [this] { QualityEnforcer::SetRenderScale(ResolutionRatio); })});
        add("Ad", AdOptions());
        add("UI", {Option::Action("DisableAllCanvas", [this] { DisableAllCanvas(); })});
        add("Addressable", {Option::Action("DownloadChapter2", DownloadChapter2)});
        add("Area Movement", {Flip<AreaTeleportDebugManager>("ToggleAreaTeleport")});
        add("RemoteConfig", {Flip<RemoteConfigOptions>("ToggleRemoteConfig")});
        // An authoring tool of the diary's data; with no editor to run it from, the console holds it.
        add("Diary", {Option::Action("AddRandomForTest", [] {
                Assets::Load<AreaCollectionData>("Creatures By Area")->AddRandomForTest();
            })});
        return built;
    }();
    return all;
}

void DebugOptions::OnPropertyChanged(const std::string& name)
{
    // Tells two sets of listeners in a fixed order, the plain event first. The data object of the
    // second event is built only when somebody listens.
    PropertyChanged.Raise(this, name);
    if (StandardPropertyChanged.HasSubscribers())
        StandardPropertyChanged.Raise(this, PropertyChangedData{name});
}

// Shows or hides the prey zones by the active state of their scene objects.
void DebugOptions::SetToggleEntities(bool value)
{
    _entities = value;
    // The search runs once, on the first call, and its result is kept because the search does not
    // ask for inactive objects and could miss zones hidden earlier. An empty result counts as done
    // too, since the optional is then set. Zones loaded later are therefore not affected by this
    // toggle.
    if (!_preyZones) {
        _preyZones.emplace();
        for (const Ref<PreyZone>& zone : FindComponents<PreyZone>())
            _preyZones->push_back(zone);
    }
    // A kept reference goes null when its zone is gone, for instance after a scene change, so each
    // is tested before use.
    for (const Ref<PreyZone>& zone : *_preyZones)
        if (zone)
            zone->GetSceneObject()->SetActive(value);
}

bool DebugOptions::ToggleNamed(const std::string& name) const
{
    // A name that was never set counts as on, matching an object nobody has hidden. The test
    // against end() must stay on the left: it stops the evaluation before found is dereferenced.
    const auto found = _namedValues.find(name);
    return found == _namedValues.end() || found->second;
}

void DebugOptions::SetToggleNamed(const std::string& name, bool value)
{
    // The value is recorded even if no object is found, so the getter returns what was asked for.
    _namedValues[name] = value;
    // operator[] adds an empty entry for a new name, and the reference lets the found object be
    // stored straight into the map. It is kept so that an object hidden by one call can be shown
    // by the next without searching for it again.
    Ref<SceneObject>& object = _namedObjects[name];
    // An empty reference is searched for again on every call, so an object that appears later, or
    // replaces a lost one, is picked up the next time the toggle is set.
    if (!object)
        object = SceneObject::Find(name);
    if (object)
        object->SetActive(value);
}

void DebugOptions::SetToggleSkinnedMesh(bool value)
{
    _skinnedMeshes = value;
    // Works like the prey zone list, searched once and then kept, but takes in only models with
    // limbs. Models without limbs stay visible whatever the value.
    if (!_skinnedRenderers) {
        _skinnedRenderers.emplace();
        for (const Ref<Model>& model : FindComponents<Model>())
            if (model->HasLimbs())
                _skinnedRenderers->push_back(model);
    }
    for (const Ref<Model>& renderer : *_skinnedRenderers)
        if (renderer)
            renderer->GetSceneObject()->SetActive(value);
}

// This getter also acts: it finds the UI root when the reference is empty and applies the stored
// state to it. Reading the option thus carries the setting over to a root that appears later.
// Removing the search here would leave SetToggleUI without a root, as it never looks for one.
bool DebugOptions::ToggleUI()
{
    if (!_uiRoot)
        _uiRoot = SceneObject::Find(UiRootName);
    if (_uiRoot)
        _uiRoot->SetActive(_ui);
    return _ui;
}

void DebugOptions::SetToggleUI(bool value)
{
    // If no root is known yet, the value is just stored, and the next ToggleUI call applies it.
    _ui = value;
    if (_uiRoot)
        _uiRoot->SetActive(value);
}

void DebugOptions::SetToggleWater(bool value)
{
    _water = value;
    // An empty list means the search is tried again on the next call, unlike the optional lists
    // above. That matters here because the layer number comes from GameLayerTag: before it exists
    // nothing can be matched, and the search must wait.
    if (_waterObjects.empty() && GameLayerTag::Instance) {
        const int water = GameLayerTag::Instance->WaterLayer();
        // Water is recognised by layer and not by component, so all transforms found are checked
        // and the scene objects on that layer kept.
        for (const Ref<Transform>& transform : FindComponents<Transform>())
            if (transform->GetSceneObject()->Layer() == water)
                _waterObjects.push_back(transform->GetSceneObject());
    }
    // The sense is inverted compared with the other toggles: true hides the water objects and
    // false shows them.
    for (const Ref<SceneObject>& object : _waterObjects)
        if (object)
            object->SetActive(!value);
}

void DebugOptions::DisableAllCanvas()
{
    // Canvases of the persistent scene are left out of the list, so this switch does not touch
    // them. The list is made on the first press and kept, so canvases loaded afterwards are not
    // included.
    if (!_canvases) {
        _canvases.emplace();
        for (const Ref<Canvas>& canvas : FindComponents<Canvas>())
            if (canvas->GetSceneObject()->GetScene() != Scenes::Persistent())
                _canvases->push_back(canvas);
    }
    // The counter alternates between 0 and 1, and 1 means shown. From 1 a press gives (1 + 1) % 2
    // = 0 and hides the canvases; the next gives 1 and shows them.
    _uiToggleCounter = (_uiToggleCounter + 1) % 2;
    for (const Ref<Canvas>& canvas : *_canvases) {
        if (!canvas)
            continue;
        // The scene object and the canvas component are set together, so a canvas that was
        // disabled on its own is enabled as well when the others are shown.
        canvas->GetSceneObject()->SetActive(_uiToggleCounter == 1);
        canvas->SetEnabled(_uiToggleCounter == 1);
    }
}

void DebugOptions::ToggleShadow()
{
    for (const Ref<Lighting>& light : FindComponents<Lighting>()) {
        // Taken by reference, so the assignment below changes the light itself and not a copy.
        ShadowMode& mode = light->Light.shadows;
        // Each press moves a light one step along None, Hard, Soft and back to None. The step
        // starts from the light's own mode, so lights that differ go on differing: None and Soft
        // become Hard and None.
        mode = mode == ShadowMode::None   ? ShadowMode::Hard
               : mode == ShadowMode::Hard ? ShadowMode::Soft
                                          : ShadowMode::None;
        // Has to follow the change of mode, so that the light is applied with the new setting.
        light->Apply();
    }
}

void DebugOptions::SetEnableFpsMonitor(bool value)
{
    // Remembered apart from the monitor, for the getter. Switching off sends the monitor to the
    // background through its own call.
    _fpsMonitor = value;
    value ? FpsMonitor::Show() : FpsMonitor::SendToBackground();
}

// A list kept by hand, not gathered from the compiler: a new define does not show up in the
// printout until its name is added here. Only the release or debug entry follows the build, chosen
// by NDEBUG; the rest are listed in either case.
const std::vector<std::string> ActiveDefineSymbols::All{
    "PELANOR",
    "PELANOR_ENGINE",
    "PELANOR_CXX20",
    "PELANOR_LINUX",
    "PELANOR_DESKTOP_WINDOW",
    "PELANOR_HEADLESS_RUNS",
    "PELANOR_OPENGL",
    "PELANOR_SOFTWARE_RASTER_OK",
#ifdef NDEBUG
    "PELANOR_RELEASE",
#else
    "PELANOR_DEBUG",
#endif
    "PELANOR_DEVELOPMENT_TOOLS",
    "PELANOR_DEBUG_CONSOLE",
    "PELANOR_SAVE_EDITOR",
    "PELANOR_SAVE_JSON",
    "PELANOR_SAVE_TRANSFER",
    "PELANOR_PHYSICS_TREES",
    "PELANOR_NAVIGATION_TILES",
    "PELANOR_ANIMATION_CLIPS",
    "PELANOR_PROCEDURAL_LEGS",
    "PELANOR_TEXT_SHAPING",
    "PELANOR_RIGHT_TO_LEFT",
    "PELANOR_SVG_SPRITES",
    "PELANOR_SYNTH_SOUND",
    "PELANOR_NOTE_MUSIC",
    "PELANOR_ALSA",
    "PELANOR_RUMBLE_HAPTICS",
    "PELANOR_LOCAL_SERVERS",
    "PELANOR_ADS_STANDIN",
    "PELANOR_STORE_STANDIN",
    "PELANOR_ANALYTICS_STANDIN",
    "PELANOR_REMOTE_CONFIG_STANDIN",
    "PELANOR_DOWNLOADS_STANDIN",
    "PELANOR_PUSH_STANDIN",
    "PELANOR_REMOTE_CONFIG_LOCAL_TESTS",
    "PELANOR_ADDITIVE_SCENES",
    "PELANOR_DOWNLOADABLE_CHAPTERS",
    "PELANOR_CHAPTER_1",
    "PELANOR_CHAPTER_2",
    "PELANOR_DUNGEONS",
    "PELANOR_QUALITY_LOW",
    "PELANOR_QUALITY_MEDIUM",
    "PELANOR_QUALITY_HIGH",
    "PELANOR_RENDER_SCALE",
    "PELANOR_SUN_SHADOWS",
    "PELANOR_BLOB_SHADOWS",
    "PELANOR_FOG",
    "PELANOR_WATER",
    "PELANOR_OUTLINES",
    "PELANOR_UI_CANVAS_1080X1920",
    "PELANOR_SAFE_AREA",
    "PELANOR_LOCALE_EN",
    "PELANOR_LOCALE_KO",
    "PELANOR_LOCALE_JA",
};

} // namespace Pelanor

#include "engine/content/Asset.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "tests/support/Autoplay.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

constexpr double Minute = 60;

int ObjectiveNumber() { return ObjectiveManager::Instance->CurrentObjectiveNumber(); }

/// What the whole game still asks for beyond the chain: the bosses by the flag that each zone saves when it first
/// falls, the caged crab, and the dungeons with no tier cleared.
std::string WhatIsLeft()
{
    constexpr std::string_view Bosses[] = {"KingLobster",   "SnailQueen", "Snapper",       "Octopus",
                                           "PirateCaptain", "Giant",      "Mage",          "Dragon",
                                           "Yeti",          "Kraken",     "PirateGalleon", "MagmaSerpents"};
    std::string left;
    for (const std::string_view boss : Bosses)
        if (!SaveSystem::GetBool(fmt::format("SSK_{}Killed", boss)))
            left += fmt::format(" {}", boss);
    if (!SaveSystem::GetBool("SSK_CageUnlocked"))
        left += " the caged crab";
    if (DungeonManager::Instance)
        for (const Ref<DungeonLevel>& dungeon : DungeonManager::Instance->Dungeons())
            if (DungeonManager::Instance->GetHighestClearedTier(dungeon) < 0)
                left += fmt::format(" {}", dungeon->Name());
    return left;
}

/// Plays from no save, through the opening, then by the autopilot, one launch at a time, with a long absence between
/// launches; the log runs on across them.
class Finish : public GameTest {
protected:
    /// Without `fromNoSave`, the first launch goes on from whatever the profile holds, and the pilot earns on
    /// `grounds` until it finds its own.
    void PlayLaunches(const std::function<bool()>& done, double played, int launches, bool fromNoSave = true,
                      std::string_view grounds = {})
    {
        Remember("played", "0");
        Remember("log", "");
        Remember("summary", "");
        Remember("grounds", grounds);
        Remember("deaths", "0");
        for (int launch = 0; launch < launches; ++launch) {
            const Play play = [&](Player& player) {
                if (launch == 0 && fromNoSave) {
                    Opening::WatchCutScene(player);
                    Opening::PlayCove(player);
                } else {
                    WaitForControl(player);
                }
                Autopilot pilot(player, Numbers::Parse<double>(Recall("played")).value_or(0));
                pilot.Restore(Recall("log"));
                pilot.SetGrounds(Recall("grounds"));
                const double until = std::min(played, pilot.Played() + played / launches);
                const bool finished = pilot.PlayUntil(done, until);
                Remember("played", fmt::format("{:.3f}", pilot.Played()));
                Remember("log", pilot.Report());
                Remember("summary", pilot.Summary());
                Remember("grounds", pilot.Grounds());
                Remember("finished", finished ? "1" : "0");
                Remember("trouble", pilot.Trouble());
                Remember("left", WhatIsLeft());
                const int deaths = Numbers::Parse<int>(Recall("deaths")).value_or(0) + pilot.Deaths();
                Remember("deaths", std::to_string(deaths));
                std::printf("launch %d: %.1f game minutes played, %d deaths, objective %d%s%s\n", launch + 1,
                            pilot.Played() / Minute, deaths, ObjectiveNumber(), pilot.Trouble().empty() ? "" : ": ",
                            pilot.Trouble().c_str());
                std::fflush(stdout);
                player.Screenshot(fmt::format("finish_launch_{}", launch + 1));
            };
            Launch(play);
            if (Recall("finished") == "1" || HasFailure())
                break;
            StayAway(TimeSpan::FromHours(8));
        }
        std::printf("objective log (number, fell at game minute, took minutes, title):\n%s%s%s deaths\n",
                    Recall("log").c_str(), Recall("summary").c_str(), Recall("deaths").c_str());
    }

    /// By the flag that each boss zone saves when it first falls.
    void BeatTheCoastsBosses()
    {
        for (const char* boss :
             {"KingLobster", "SnailQueen", "Snapper", "Octopus", "PirateCaptain", "Giant", "Mage", "Dragon"})
            Seed(fmt::format("SSK_{}Killed", boss), "1");
    }

    /// Writes, by the game's own keys, a crab of level 28 that has come to the event's objective: with the upgrades
    /// of the end of the coast, a little ahead of its level, its lessons given and its quest givers pointed out.
    void BecomeCoastCrab(std::string_view event)
    {
        StartInTutorial([&](Player& player) {
            const auto& levels = PlayerLevelManager::Instance->PlayerLevelsData->m_Data;
            Remember("experience", std::to_string(levels[26].m_CumulativeXpAmount));
            Remember("index", std::to_string(Assets::Load<BaseObjectiveEventSO>(event)->ObjectiveNumber() - 1));
            std::string quests;
            for (const Ref<SideQuestGiver>& giver : FindComponents<SideQuestGiver>(Inactive::Include))
                if (giver->SideQuest())
                    quests += giver->SideQuest()->Code() + "\n";
            Remember("quests", quests);
            player.Quit();
        });
        Seed("CurrentObjectiveIndex", Recall("index"));
        Seed("Experience_save_data", Recall("experience"));
        Seed("cum_Experience_save_data", Recall("experience"));
        Seed("PlayerHealth", "43");
        Seed("PlayerDamage", "43");
        Seed("PlayerCargo", "30");
        for (const char* lesson :
             {"SSK_TutorialComplete", "SSK_Onboarded", "SHOWED_STAT_TUTORIAL", "SSK_UpgradeButtonUnlock",
              "UpgradedPlayerStatForFirstTime", "InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown",
              "InventoryItemMergeTutorialKey", "ChestOpenerTutorialKey", "CutSceneShowedKey",
              "ZodeWakeUpCutSceneShowedKey"})
            Seed(lesson, "1");
        for (const std::string& code : Strings::Split(Recall("quests"), '\n', true))
            for (const char* lesson : {"NPC_SPAWN_FOCUS_TUTORIAL_", "QUEST_START_INTERACTION_TUTORIAL_",
                                       "QUEST_COMPLETE_INTERACTION_TUTORIAL_", "QUEST_COMPLETION_POPUP_TUTORIAL_"})
                Seed(fmt::format("{}{}", lesson, code), "1");
    }
};

using FinishSoak = Finish;

} // namespace

// The first stretch of the whole run: a player with no save gets through the first three areas and beats their boss
// by the chain alone.
TEST_F(Finish, TheAutopilotBeatsTheFirstBossFromNoSave)
{
    PlayLaunches([] { return ObjectiveNumber() > 19; }, 40 * Minute, 2);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}

// The whole game: both chapters' chains, every boss, the caged crab and a tier of every dungeon.
TEST_F(FinishSoak, TheAutopilotPlaysTheWholeChainFromNoSave)
{
    PlayLaunches([] { return Autopilot::ChapterTwoDone() && WhatIsLeft().empty(); }, 420 * Minute, 7);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble") << "; left:" << Recall("left");
}

namespace {

/// Starts where a real first chapter ends: landed across the sea, with what the coast gave the crab, by the game's
/// own keys.
class ChapterTwo : public Finish {
protected:
    void Land()
    {
        BecomeCoastCrab("Frozen Landing Event");
        Seed(std::string(LevelManager::CurrentChapterKey), std::to_string(static_cast<int>(ChapterId::Chapter2)));
        Seed("SSK_TotalUnlockedChapters", "2");
        Seed("SSK_CageUnlocked", "1");
        Seed("SSK_ShopButtonUnlock", "1");
        // The coast's dungeons: the grotto of its chain cleared, the smugglers' gate passed on the way north.
        Seed("Dungeon_HubUnlocked", "1");
        Seed("SSK_DungeonButtonUnlock", "1");
        Seed("Dungeon_Glowcap Grotto_HighestClearedTier", "0");
        Seed("Dungeon_Glowcap Grotto_FirstEntryUsed", "1");
        Seed("Dungeon_Smugglers Hold_Discovered", "1");
        // The coast's ten bottles are home and its bosses beaten.
        for (int bottle = 1; bottle <= 10; ++bottle)
            Seed(fmt::format("MQ_Bottle{}", bottle), "3");
        BeatTheCoastsBosses();
    }
};

using ChapterTwoSoak = ChapterTwo;

} // namespace

// From the landing across the sea to the end of the frozen coast's chain, with its serpents and their bottle, and the
// coast's dungeon that no chain asks for.
TEST_F(ChapterTwoSoak, TheAutopilotPlaysChapterTwo)
{
    Land();
    PlayLaunches(Autopilot::ChapterTwoDone, 240 * Minute, 4, false);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}

// Birds that strike from the air, met by a crab weaker than the coast leaves it: the pilot lands its blows between
// their flights, heals before it goes in, and grows on its grounds when they keep winning.
TEST_F(ChapterTwoSoak, TheAutopilotHuntsTheSkuasWithAWeakerCrab)
{
    Land();
    // The stats that a whole run's crab had bought when it met them.
    for (const auto& [stat, tier] : {std::pair{"PlayerHealth", "33"},
                                     {"PlayerDamage", "33"},
                                     {"PlayerRecovery", "20"},
                                     {"PlayerSpeed", "13"},
                                     {"PlayerAttackSpeed", "13"},
                                     {"PlayerColdGuard", "10"}})
        Seed(stat, tier);
    const auto pastTheSkuas = [] {
        const auto& objectives = ObjectiveManager::Instance->ObjectiveCollection()->Objectives;
        const auto skuas =
            std::ranges::find_if(objectives, [](const auto& objective) { return objective->Title() == "Skua hunt"; });
        return skuas != objectives.end() && ObjectiveNumber() > (*skuas)->ObjectiveNumber();
    };
    // The landing's penguins and hermits come first, some twenty-five minutes of them.
    PlayLaunches(pastTheSkuas, 60 * Minute, 1, false);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}

// The last stretch of the coast, from a crab that has just beaten the dragon and brought home the tenth bottle: its
// first dungeon, its own buildings, a chest of the shop, and the ship.
TEST_F(FinishSoak, TheAutopilotPlaysTheEndOfTheCoast)
{
    BecomeCoastCrab("Dungeon Hub Event");
    // What the chain's rewards and the hunting of ten areas leave a crab that has bought its upgrades as it went.
    for (const auto& [key, value] : {std::pair{"Meat", "4000"}, {"Gem", "450"}, {"Resummon", "1"}})
        for (const char* prefix : {"", "cum_"})
            Seed(fmt::format("{}{}_save_data", prefix, key), value);
    BeatTheCoastsBosses();
    for (const char* lesson :
         {"DailyReward_Unlocked", "SSK_LevelPassUnlocked", "LevelPassTutorialKey", "SSK_BossResummonUnlocked"})
        Seed(lesson, "1");

    // The crossing is collected on the far shore.
    const auto crossed = [] {
        return LevelManager::Instance->CurrentChapterId() == ChapterId::Chapter2 && ObjectiveManager::Instance &&
               ObjectiveNumber() > Assets::Load<BaseObjectiveEventSO>("Crossing Event")->ObjectiveNumber();
    };
    // It has earned its upgrades in the last area.
    PlayLaunches(crossed, 120 * Minute, 2, false, "Ash Glider Zone");
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}

// The inventory opens at the end of a side quest that the chain does not ask for: a crab that never took it still
// merges when the chain asks, since the chain unlocks the button itself.
TEST_F(Finish, TheChainsMergeUnlocksTheInventoryForACrabThatSkippedItsQuest)
{
    BecomeCoastCrab("Frozen Landing Event");
    Seed("CurrentObjectiveIndex", "40");
    Seed("InventoryItemMergeTutorialKey", "0");
    Seed("InventoryUnlockTutorialShown", "0");
    BeatTheCoastsBosses();
    for (int bottle = 1; bottle <= 10; ++bottle)
        Seed(fmt::format("MQ_Bottle{}", bottle), "3");
    PlayLaunches([] { return ObjectiveNumber() > 41; }, 15 * Minute, 1, false);
    EXPECT_EQ(Recall("finished"), "1") << Recall("trouble");
}

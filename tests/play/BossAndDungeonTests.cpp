#include "engine/content/Asset.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/areas/AreaId.h"
#include "game/data/currencies/CurrencyManager.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/givers/SideQuestGiver.h"
#include "game/objectives/sidequests/BaseSideQuest.h"
#include "game/ui/ads/AdPopups.h"
#include "game/ui/camera/BossFocusController.h"
#include "tests/support/Fighter.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

using namespace Pelanor;

namespace {

/// What a crab has on reaching a fight: its level, the tier of each upgraded stat, and where the chain stands.
struct Crab {
    int level = 1;
    int health = 0, damage = 0, cargo = 0;
    /// Chapter 2's guards against the cold of its north and the heat of its south.
    int cold = 0, heat = 0;
    ChapterId chapter = ChapterId::Chapter1;
    /// The chain waits at this event's objective, or just past it; empty leaves it at its start.
    std::string event;
    bool pastEvent = false;
};

/// A boss of either chapter and the crab that meets it.
struct Fight {
    const char* zone;
    Crab crab;
    /// The boss's saved kill, set for the bosses before it.
    const char* killed;
};

/// A dungeon, and the crab that first has its gate on the way.
struct DungeonGate {
    const char* name;
    Crab crab;
};

// The crab grows by its upgrades along the road: a stat's tier runs a little ahead of the level. Chapter 2's crabs
// also guard against its cold and heat.
const Crab EndOfTheCoast{.level = 28, .health = 43, .damage = 43, .cargo = 30, .event = "Dungeon Hub Event"};

const Fight Bosses[] = {
    {"King Lobster Zone",
     {.level = 6, .health = 12, .damage = 12, .cargo = 6, .event = "King Lobster Hunt Event"},
     "KingLobsterKilled"},
    {"Snail Queen Zone",
     {.level = 8, .health = 17, .damage = 17, .cargo = 10, .event = "King Lobster Hunt Event", .pastEvent = true},
     "SnailQueenKilled"},
    {"Snapper Zone",
     {.level = 11, .health = 22, .damage = 22, .cargo = 13, .event = "King Lobster Hunt Event", .pastEvent = true},
     "SnapperKilled"},
    {"Octopus Zone",
     {.level = 14, .health = 30, .damage = 30, .cargo = 16, .event = "King Lobster Hunt Event", .pastEvent = true},
     "OctopusKilled"},
    {"Pirate Captain Zone",
     {.level = 17, .health = 33, .damage = 33, .cargo = 19, .event = "King Lobster Hunt Event", .pastEvent = true},
     "PirateCaptainKilled"},
    {"Giant Zone",
     {.level = 20, .health = 37, .damage = 37, .cargo = 22, .event = "King Lobster Hunt Event", .pastEvent = true},
     "GiantKilled"},
    // The whole game passes the mage by and comes back for it after the dragon, so it is the dragon's crab that
    // fights it; with the crab of its own area the fight was won or lost by the luck of the draw.
    {"Mage Zone",
     {.level = 28, .health = 43, .damage = 43, .cargo = 28, .event = "King Lobster Hunt Event", .pastEvent = true},
     "MageKilled"},
    {"Dragon Zone",
     {.level = 28, .health = 43, .damage = 43, .cargo = 28, .event = "King Lobster Hunt Event", .pastEvent = true},
     "DragonKilled"},
    {"Yeti Zone",
     {.level = 34,
      .health = 45,
      .damage = 45,
      .cargo = 32,
      .cold = 10,
      .chapter = ChapterId::Chapter2,
      .event = "Yeti Hunt Event"},
     "YetiKilled"},
    {"Kraken Zone",
     {.level = 40,
      .health = 48,
      .damage = 48,
      .cargo = 35,
      .cold = 10,
      .chapter = ChapterId::Chapter2,
      .event = "Kraken Hunt Event"},
     "KrakenKilled"},
    {"Pirate Galleon Zone",
     {.level = 46,
      .health = 51,
      .damage = 51,
      .cargo = 38,
      .cold = 10,
      .heat = 10,
      .chapter = ChapterId::Chapter2,
      .event = "Galleon Hunt Event"},
     "PirateGalleonKilled"},
    {"Magma Serpents Zone",
     {.level = 52,
      .health = 54,
      .damage = 54,
      .cargo = 40,
      .cold = 10,
      .heat = 10,
      .chapter = ChapterId::Chapter2,
      .event = "Sun Crown Event"},
     "MagmaSerpentsKilled"},
};

const DungeonGate Dungeons[] = {
    {"Glowcap Grotto", EndOfTheCoast},
    {"Smugglers Hold", EndOfTheCoast},
    {"Ember Deep", {.level = 30, .health = 43, .damage = 43, .cargo = 31, .chapter = ChapterId::Chapter2}},
};

void PrintTo(const Fight& fight, std::ostream* out) { *out << fight.zone; }
void PrintTo(const DungeonGate& dungeon, std::ostream* out) { *out << dungeon.name; }

std::string TestName(std::string_view name)
{
    std::string out;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

/// The experience that reaches the start of that level.
int64_t ExperienceFor(int level)
{
    int64_t total = 0;
    const auto& levels = PlayerLevelManager::Instance->PlayerLevelsData->m_Data;
    for (int index = 0; index + 1 < level && index < static_cast<int>(levels.size()); ++index)
        total = levels[index].m_CumulativeXpAmount;
    return total;
}

class BossAndDungeon : public GameTest {
protected:
    /// Writes the crab into the profile by the game's own keys; the chain's index is looked up in a first launch.
    void Become(const Crab& crab)
    {
        Start([&](Player& player) {
            Remember("experience", std::to_string(ExperienceFor(crab.level)));
            std::string quests;
            for (const Ref<SideQuestGiver>& giver : FindComponents<SideQuestGiver>(Inactive::Include))
                if (giver->SideQuest())
                    quests += giver->SideQuest()->Code() + "\n";
            Remember("quests", quests);

            if (!crab.event.empty())
                Remember("index", std::to_string(Assets::Load<BaseObjectiveEventSO>(crab.event)->ObjectiveNumber() -
                                                 (crab.pastEvent ? 0 : 1)));
            player.Quit();
        });
        Seed("Experience_save_data", Recall("experience"));
        Seed("cum_Experience_save_data", Recall("experience"));
        if (!crab.event.empty())
            Seed("CurrentObjectiveIndex", Recall("index"));
        Seed("PlayerHealth", std::to_string(crab.health));
        Seed("PlayerDamage", std::to_string(crab.damage));
        Seed("PlayerCargo", std::to_string(crab.cargo));
        Seed("PlayerColdGuard", std::to_string(crab.cold));
        Seed("PlayerHeatGuard", std::to_string(crab.heat));
        Seed(std::string(LevelManager::CurrentChapterKey), std::to_string(static_cast<int>(crab.chapter)));
        // Past the first boss, the lessons of the gear and the chests have been given.
        if (crab.level > 6)
            for (const char* lesson : {"InventoryUnlockTutorialShown", "InventoryItemEquipTutorialShown",
                                       "InventoryItemMergeTutorialKey", "ChestOpenerTutorialKey"})
                Seed(lesson, "1");
        // And each quest giver on the coast has been pointed out.
        if (crab.level > 6)
            for (const std::string& code : Engine::Strings::Split(Recall("quests"), '\n', true))
                for (const char* lesson : {"NPC_SPAWN_FOCUS_TUTORIAL_", "QUEST_START_INTERACTION_TUTORIAL_",
                                           "QUEST_COMPLETE_INTERACTION_TUTORIAL_", "QUEST_COMPLETION_POPUP_TUTORIAL_"})
                    Seed(fmt::format("{}{}", lesson, code), "1");
        if (crab.chapter == ChapterId::Chapter2) {
            Seed("SSK_CageUnlocked", "1");
            Seed("SSK_ArrivedOnFrozenCoast", "1");
            Seed("SSK_TotalUnlockedChapters", "2");
        }
    }

    void Report(std::string_view what, const Fighter::Outcome& outcome)
    {
        std::cout << fmt::format("[fight] {}: {} in {:.0f} s of game time, {} tries, {} deaths {}\n", what,
                                 outcome.won ? "won" : "lost", outcome.seconds, outcome.tries, outcome.deaths,
                                 outcome.failure);
        EXPECT_TRUE(outcome.won) << what << ": " << outcome.failure;
    }

    void Clear(std::string_view dungeon, const Crab& crab)
    {
        Become(crab);
        Start([&](Player& player) {
            const Fighter::Outcome outcome = Fighter::ClearDungeon(player, dungeon);
            player.Screenshot(fmt::format("fights/{}", dungeon));
            Report(dungeon, outcome);
        });
    }

    void Beat(const Fight& fight)
    {
        for (const Fight& earlier : Bosses) {
            if (std::string_view(earlier.zone) == fight.zone)
                break;
            Seed(fmt::format("SSK_{}", earlier.killed), "1");
        }
        Become(fight.crab);
        Start([&](Player& player) {
            const Fighter::Outcome outcome = Fighter::FightBoss(player, fight.zone);
            player.Screenshot(fmt::format("fights/{}", fight.zone));
            Report(fight.zone, outcome);
        });
    }
};

TEST_F(BossAndDungeon, TheKingLobsterFallsToACrabOfItsArea) { Beat(Bosses[0]); }

// The offer to do away with ads comes before an ad, whatever is on the screen; over a boss's intro it hides the
// Fight button until it is put away.
TEST_F(BossAndDungeon, AnOfferOverTheBossIntroIsPutAwayAndTheFightGoesOn)
{
    Become(Bosses[0].crab);
    Start([&](Player& player) {
        const auto shown = [] { return BossFocusController::Instance->IsShowingBossIntro(); };
        const Vec3 arena = SceneObject::Find(Bosses[0].zone)->GetTransform()->Position();
        Opening::Calm(player);
        for (int stretch = 0; stretch < 40 && !shown(); ++stretch)
            (void)player.TryWalkTo(arena, 2, 5);
        ASSERT_TRUE(shown()) << "The crab stopped at " << player.Position().x << ", " << player.Position().z;
        FindComponent<AdVsNoAdsUI>(Inactive::Include)->ShowNoAdsUI();
        ASSERT_TRUE(player.StepUntil([&] { return player.Sees("No Ads Offer/Keep Ads"); }, 3));
        Report(Bosses[0].zone, Fighter::FightBoss(player, Bosses[0].zone));
    });
}

// The blow that fells the crab may also bring the level that it lacked: the level's reward shows over the revive
// screen, and is taken before the crab gives up.
TEST_F(BossAndDungeon, AFallenCrabThatReachedALevelTakesItsRewardAndStandsUp)
{
    Become(Bosses[0].crab);
    Start([&](Player& player) {
        Opening::Calm(player);
        const Ref<PlayerEntity> crab = LevelController::Instance->PlayerEntity;
        crab->TakeDamage(100'000, HealthComponent::DamageType::Normal);
        ASSERT_TRUE(player.StepUntil([&] { return player.CanTap("Revive/Give Up"); }, 5));
        CurrencyManager::Instance->XpCurrency->AddToAccount(ExperienceFor(Bosses[0].crab.level + 2));
        ASSERT_TRUE(player.StepUntil([&] { return !player.CanTap("Revive/Give Up"); }, 5));
        EXPECT_TRUE(Fighter::GiveUp(player));
        EXPECT_FALSE(crab->IsDead);
    });
}

class EveryBoss : public BossAndDungeon, public testing::WithParamInterface<Fight> {};

TEST_P(EveryBoss, FallsToTheCrabThatReachesIt) { Beat(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Soak, EveryBoss, testing::ValuesIn(Bosses),
                         [](const auto& info) { return TestName(info.param.zone); });

class EveryDungeon : public BossAndDungeon, public testing::WithParamInterface<DungeonGate> {};

TEST_P(EveryDungeon, ClearsATierForTheCrabThatReachesIt) { Clear(GetParam().name, GetParam().crab); }

INSTANTIATE_TEST_SUITE_P(Soak, EveryDungeon, testing::ValuesIn(Dungeons),
                         [](const auto& info) { return TestName(info.param.name); });

} // namespace

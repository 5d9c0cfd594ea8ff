#include "engine/content/Asset.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelManager.h"
#include "game/data/areas/AreaId.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "tests/support/Fighter.h"
#include "tests/support/GameTest.h"

using namespace Pelanor;

namespace {

/// What a crab has on reaching a fight: its level, the tier of each upgraded stat, and where the chain stands.
struct Crab {
    int level = 1;
    int health = 0, damage = 0, cargo = 0;
    ChapterId chapter = ChapterId::Chapter1;
    /// The chain waits at this event's objective; empty leaves it where the fight does not care.
    std::string event;
};

/// A boss of either chapter and the crab that meets it.
struct Fight {
    const char* zone;
    Crab crab;
};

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
            if (!crab.event.empty())
                Remember("index",
                         std::to_string(Assets::Load<BaseObjectiveEventSO>(crab.event)->ObjectiveNumber() - 1));
            player.Quit();
        });
        Seed("Experience_save_data", Recall("experience"));
        Seed("cum_Experience_save_data", Recall("experience"));
        if (!crab.event.empty())
            Seed("CurrentObjectiveIndex", Recall("index"));
        Seed("PlayerHealth", std::to_string(crab.health));
        Seed("PlayerDamage", std::to_string(crab.damage));
        Seed("PlayerCargo", std::to_string(crab.cargo));
        Seed(std::string(LevelManager::CurrentChapterKey), std::to_string(static_cast<int>(crab.chapter)));
        if (crab.chapter == ChapterId::Chapter2) {
            Seed("SSK_CageUnlocked", "1");
            Seed("SSK_ArrivedOnFrozenCoast", "1");
        }
    }

    void Report(std::string_view what, const Fighter::Outcome& outcome)
    {
        std::cout << fmt::format("[fight] {}: {} in {:.0f} s of game time, {} tries, {} deaths {}\n", what,
                                 outcome.won ? "won" : "lost", outcome.seconds, outcome.tries, outcome.deaths,
                                 outcome.failure);
        EXPECT_TRUE(outcome.won) << what << ": " << outcome.failure;
    }

    void Beat(const Fight& fight)
    {
        Become(fight.crab);
        Start([&](Player& player) {
            const Fighter::Outcome outcome = Fighter::FightBoss(player, fight.zone);
            player.Screenshot(fmt::format("fights/{}", fight.zone));
            Report(fight.zone, outcome);
        });
    }
};

TEST_F(BossAndDungeon, TheKingLobsterFallsToACrabOfItsArea)
{
    Beat({"King Lobster Zone",
          {.level = 6, .health = 12, .damage = 12, .cargo = 6, .event = "King Lobster Hunt Event"}});
}

} // namespace

#pragma once

#include "engine/core/Ref.h"
#include "game/data/areas/AreaId.h"
#include "tests/support/Player.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Kestra {
namespace UI {
class UIPanel;
}
using UI::UIPanel;
} // namespace Kestra

namespace Pelanor {
class Currency;
class EnemySpawnZone;
namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;
namespace ObjectiveSystem {
class SideQuestGiver;
} // namespace ObjectiveSystem
using ObjectiveSystem::SideQuestGiver;
} // namespace Pelanor

/// Plays the main chain as a player would, by the joystick and taps only: it reads the current objective and follows
/// its target, banks its hold, buys upgrades, runs errands for the givers and turns down every offer that costs money
/// or an ad. It writes down when each objective fell.
class Autopilot {
public:
    struct Milestone {
        int number = 0;
        std::string title;
        /// Game seconds of play, counted from the first launch.
        double fell = 0;
        double took = 0;
    };

    /// `played` is what earlier launches played, so that the log runs on across them.
    explicit Autopilot(Player& player, double played = 0);

    /// Plays until the condition holds, the chain ends, or that many game seconds of play have passed in all.
    /// Says whether the condition held.
    bool PlayUntil(const std::function<bool()>& done, double untilPlayed);

    double Played() const;
    const std::vector<Milestone>& Log() const { return m_Log; }
    /// One line per objective, for the test's output.
    std::string Report() const;
    /// The total, and the objectives that took longest.
    std::string Summary() const;
    /// Why the last stretch of play ended without its condition, if it did.
    const std::string& Trouble() const { return m_Trouble; }
    int Deaths() const { return m_Deaths; }

    // Across the sea (AutoplayChapterTwo.cpp)

    /// The frozen coast's chain has ended, its serpents are beaten and their bottle delivered, the caged crab is
    /// free, and a tier of every dungeon of both chapters is cleared.
    static bool ChapterTwoDone();

    /// Where it earns, by the zone's path, so that a later launch goes back there.
    std::string Grounds() const;
    void SetGrounds(std::string_view path);

    /// Lines that `Report` wrote earlier, so that a later launch carries the log on.
    void Restore(const std::string& report);

private:
    // Keeping the game in hand

    /// Answers whatever screen, dialogue, hand or death stands between the crab and play. Says whether it did anything.
    bool Tend();
    /// Tends until the crab can be steered again, or gives up after a while.
    void Calm();
    void NoteProgress();
    /// Says what holds the pilot up, with a picture and the buttons of the screen in the way.
    void Complain(std::string_view trouble, const Engine::Ref<Kestra::UIPanel>& panel);
    bool HasControl() const;

    // Doing the objective

    void Pursue(Pelanor::Objective& objective);
    /// The lessons of the coast's last stretch: chests, gear, research, blessings, missions and the pass.
    bool PursueLesson(Pelanor::Objective& objective);
    void Hunt(Engine::Ref<Pelanor::EnemySpawnZone> zone, const std::function<bool()>& done, double seconds);
    /// By the fighter's moves; a lost fight is followed by a while of growing.
    void Fight(Engine::Ref<Pelanor::EnemySpawnZone> zone);
    /// Takes on a boss that no objective names, once the chain has passed its area and the crab has grown since it
    /// last lost to it; says whether it fought.
    bool FightPassedBoss();
    /// Calls a beaten boss back from its offer, for a summoning token.
    void Summon(Engine::Ref<Pelanor::EnemySpawnZone> zone);
    /// Where the crab can earn without dying.
    void Grind(double seconds);
    void Errand(Pelanor::SideQuestGiver& giver);
    void Visit(Engine::Vec3 place, float within, double seconds);

    // The lessons

    void BringChest();
    /// At the station, opens what is ready.
    void OpenChests();
    /// Taps each in turn once it can, following a lesson's hand where it holds the rest; says whether all were tapped.
    bool TapThrough(std::initializer_list<std::string_view> steps);
    /// Opens the gear, wears the best and merges three alike; says whether it changed anything.
    bool GearUp();

    // At home

    void Bank();
    void BuyUpgrades();
    void DeliverBottles();
    bool HasUndeliveredBottle() const;

    // Across the sea (AutoplayChapterTwo.cpp)

    /// Plays what the frozen coast needs beyond the common moves; says whether it took the turn.
    bool PursueChapterTwo(Pelanor::Objective& objective);
    /// Earns on this coast's grounds once the coast's grounds are left behind.
    void ComeAshore();
    /// Grounds with a single creature that comes back now and then are left for the busiest of their area.
    void EarnWhereTheyCrowd();
    /// Birds that strike from the air are out of the claws' reach there: the crab steps out of their circle, lets
    /// them land, and strikes before they are up again.
    void HuntFliers(Engine::Ref<Pelanor::EnemySpawnZone> zone, const std::function<bool()>& done, double seconds);
    /// Sails back to the coast, clears the dungeon that no chain asks for, and sails across again.
    void RaidTheSmugglers();
    /// Walks to the dungeon's gate and clears its first tier; says whether it did.
    bool RunDungeon(std::string_view name);
    /// Fights the crown's serpents, which no objective names, and brings their bottle to the landing's boat.
    void TakeTheCrown();
    void DeliverTheCrownBottle();
    /// Walks aboard the ship and sails to the other chapter; says whether it arrived.
    bool Sail(Pelanor::ChapterId to);

    // The end of the coast: its first dungeon, the crab's own buildings, a chest of the shop and the ship

    /// Takes the objectives of the coast's last stretch; says whether this was one of them.
    bool PursueHome(Pelanor::Objective& objective);
    void RunDungeon(const Engine::Ref<Engine::Transform>& place);
    /// Pays for the structure where it stands, if it is still to be built; says whether it stands now.
    bool Build(const Engine::Ref<Engine::Transform>& place);
    /// Opens the structure's screen and buys there, what the objective points at first, until it has enough; says
    /// whether it bought or fetched what it lacked.
    bool Shop(const Engine::Ref<Engine::Transform>& place, const std::function<bool()>& enough);
    /// Buys on the open screen until it has enough or nothing more can be had; says how many it bought.
    int BuyOnScreen(const Engine::Ref<Kestra::UIPanel>& screen, const std::function<bool()>& enough);
    /// Trades meat at the converter for that much more of a currency; says whether it got any.
    bool Convert(const Engine::Ref<Pelanor::Currency>& wanted, int64_t amount);
    void OpenShopChest();
    /// Frees the ship's navigator if need be, then sails.
    void CrossTheSea(const Engine::Ref<Engine::Transform>& ship);

    Player& m_Player;
    double m_PlayedBefore = 0;
    int m_StartFrame = 0;

    std::vector<Milestone> m_Log;
    int m_WatchedIndex = -1;
    std::string m_WatchedTitle;
    double m_WatchedSince = 0;
    std::string m_Trouble;
    int m_Deaths = 0;
    bool m_WasDead = false;
    /// The toughest grounds where the crab last hunted without dying.
    Engine::Ref<Pelanor::EnemySpawnZone> m_Grounds;
    /// Where it hunted before, for when the grounds prove too tough.
    Engine::Ref<Pelanor::EnemySpawnZone> m_SaferGrounds;
    int m_GroundDeaths = 0;
    /// How often the crab died in a row at the current target.
    int m_Setbacks = 0;
    /// The farthest area where the crab has hunted in this launch.
    int m_FarthestArea = 0;
    /// The crab's level when it last lost to each boss, by zone.
    std::map<std::string, int, std::less<>> m_BossesLostAt;
    /// How many items the crab owned when it last looked at its gear.
    size_t m_GearSeen = 0;
    /// Meat put by for a building, which the upgrades leave alone.
    int64_t m_MeatKept = 0;
};

#include "tests/support/Autoplay.h"

#include "tests/support/Fighter.h"

#include "engine/content/Asset.h"
#include "framework/save/SaveSystem.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/boot/loading/SceneLoadingUI.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/health/PlayerHealthComponent.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/data/levels/PlayerLevelManager.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/enemies/movement/FlightMovers.h"
#include "game/objectives/chain/ObjectiveCollection.h"
#include "game/objectives/chain/ObjectiveEvents.h"
#include "game/objectives/chain/ObjectiveManager.h"
#include "game/objectives/kinds/ConditionObjectives.h"
#include "game/objectives/kinds/ReachXPLevelObjective.h"
#include "game/objectives/mainquest/MainQuestItem.h"
#include "game/objectives/model/Objective.h"
#include "game/objectives/targets/FocusTargets.h"
#include "game/objectives/targets/ObjectiveGameObjectKey.h"
#include "game/world/areas/Area.h"
#include "game/world/bosses/BossPreyZone.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/structures/ChapterNavigatorShip.h"
#include "game/world/zones/EnemySpawnZone.h"

using namespace Pelanor;

namespace {

constexpr std::string_view UnchainedDungeon = "Smugglers Hold";
constexpr std::string_view CrownBoss = "Magma Serpents Zone";
/// The coast's bosses, for those that the crab did not beat while it was there.
constexpr std::string_view CoastBosses[] = {"King Lobster Zone",   "Snail Queen Zone", "Snapper Zone", "Octopus Zone",
                                            "Pirate Captain Zone", "Giant Zone",       "Mage Zone",    "Dragon Zone"};

bool OnTheFrozenCoast() { return LevelManager::Instance->CurrentChapterId() == ChapterId::Chapter2; }

bool Cleared(std::string_view dungeon)
{
    return DungeonManager::Instance->GetHighestClearedTier(Assets::Load<DungeonLevel>(dungeon)) >= 0;
}

Ref<MainQuestItem> CrownBottle() { return Assets::Load<MainQuestItem>("Sun Crown Bottle"); }

bool CrownBottleCarried()
{
    const MainQuestItem::Status status = CrownBottle()->CurrentStatus();
    return status == MainQuestItem::Status::Dropped || status == MainQuestItem::Status::OnPlayersBack;
}

/// The objectives of the crown's own area, where its serpents wait.
bool AtTheCrown(const Objective& objective)
{
    const int crown = Assets::Load<BaseObjectiveEventSO>("Sun Crown Event")->ObjectiveNumber();
    return objective.ObjectiveNumber() > crown - 4 && objective.ObjectiveNumber() <= crown;
}

bool Airborne(const Ref<Entity>& entity)
{
    const Ref<AerialOrbitMovement> flight = entity ? entity->GetComponent<AerialOrbitMovement>() : nullptr;
    return flight && !entity->IsDead && flight->IsFlying();
}

/// A zone of birds that strike from the air.
bool OfFliers(const EnemySpawnZone& zone)
{
    return std::ranges::any_of(zone.Entities(), [](const Ref<Entity>& entity) {
        return entity && entity->GetComponent<AerialOrbitMovement>();
    });
}

Ref<EnemySpawnZone> ZoneOf(const Objective& objective)
{
    const auto* group = dynamic_cast<const ObjectiveFocusOnEntity*>(objective.FindFocusTarget());
    const Ref<SceneObject> object =
        group && group->m_FocusPreyZoneKey ? group->m_FocusPreyZoneKey->GetSceneObject() : nullptr;
    return object ? object->GetComponent<EnemySpawnZone>() : nullptr;
}

bool IsDead() { return LevelController::Instance->PlayerEntity->IsDead; }

Ref<DungeonEntrance> GateOf(const Objective& objective)
{
    const IFocusTarget* target =
        dynamic_cast<const ClearDungeonTierObjective*>(&objective) ? objective.FindFocusTarget() : nullptr;
    const Ref<Transform> place = target ? target->GetFocusTransform() : nullptr;
    return place ? place->GetComponentInChildren<DungeonEntrance>() : nullptr;
}

float HealthShare() { return LevelController::Instance->PlayerEntity->PlayerHealthComponent()->HealthPercentage(); }

float Distance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

bool InReach(const Ref<Entity>& enemy)
{
    const Ref<PlayerAttackController> attack =
        LevelController::Instance->PlayerEntity->GetComponent<PlayerAttackController>();
    return attack && std::ranges::any_of(attack->EnemyTargets,
                                         [&](const Ref<EnemyEntity>& target) { return target && target == enemy; });
}

int CrabLevel() { return PlayerLevelManager::Instance->CurrentPlayerXPLevel(); }

template<class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args)
{
    static const bool tracing = std::getenv("AUTOPILOT_TRACE") != nullptr;
    if (tracing)
        std::printf("autopilot: %s\n", fmt::format(format, std::forward<Args>(args)...).c_str());
}

} // namespace

bool Autopilot::ChapterTwoDone()
{
    const ObjectiveManager& chain = *ObjectiveManager::Instance;
    return chain.CurrentObjectiveIndex >= static_cast<int>(chain.ObjectiveCollection()->Objectives.size()) &&
           SaveSystem::GetBool("SSK_MagmaSerpentsKilled") && CrownBottle()->IsDelivered() &&
           SaveSystem::GetBool("SSK_CageUnlocked") &&
           std::ranges::all_of(DungeonManager::Instance->Dungeons(),
                               [](const Ref<DungeonLevel>& dungeon) { return Cleared(dungeon->Name()); });
}

bool Autopilot::PursueChapterTwo(Objective& objective)
{
    if (!OnTheFrozenCoast())
        return false;
    ComeAshore();
    if (CrownBottleCarried()) {
        DeliverTheCrownBottle();
        return true;
    }
    if (const Ref<DungeonEntrance> gate = GateOf(objective)) {
        if (!RunDungeon(gate->Dungeon()->Name()))
            Grind(240);
        return true;
    }
    if (const Ref<EnemySpawnZone> zone = ZoneOf(objective); zone && OfFliers(*zone)) {
        HuntFliers(zone, [&] { return objective.IsReadyToCollect || objective.IsComplete; }, 120);
        return true;
    }
    // Waiting to grow is the time for the errands that no objective names.
    if (dynamic_cast<ReachXPLevelObjective*>(&objective))
        EarnWhereTheyCrowd();
    // The hold asks for a ticket at its gate; tickets come back with time.
    if (dynamic_cast<ReachXPLevelObjective*>(&objective) && !Cleared(UnchainedDungeon) &&
        DungeonManager::Instance->CanAffordEntry(Assets::Load<DungeonLevel>(UnchainedDungeon))) {
        RaidTheSmugglers();
        return true;
    }
    if (AtTheCrown(objective) && !SaveSystem::GetBool("SSK_MagmaSerpentsKilled")) {
        TakeTheCrown();
        return true;
    }
    return false;
}

void Autopilot::EarnWhereTheyCrowd()
{
    // How many it keeps, the fallen waiting to come back included.
    const auto crowd = [](const Ref<EnemySpawnZone>& zone) { return zone->Entities().size(); };
    const Ref<Area> area = m_Grounds ? m_Grounds->ParentArea() : nullptr;
    if (!area || crowd(m_Grounds) >= 2)
        return;
    // A lone boat or bird that comes back now and then is no place to earn a level: the crowd of its area is.
    Ref<EnemySpawnZone> best;
    for (const Ref<EnemySpawnZone>& zone : FindComponents<EnemySpawnZone>())
        if (zone->ParentArea() == area && !zone.As<BossPreyZone>() && !OfFliers(*zone) &&
            (!best || crowd(zone) > crowd(best)))
            best = zone;
    if (best && best != m_Grounds) {
        Trace("earns in {} rather than {}", best->GetSceneObject()->Name(), m_Grounds->GetSceneObject()->Name());
        m_Grounds = best;
    }
}

void Autopilot::ComeAshore()
{
    if (m_Grounds)
        return;
    m_SaferGrounds = {};
    SetGrounds("Penguin Zone");
}

void Autopilot::HuntFliers(Ref<EnemySpawnZone> zone, const std::function<bool()>& done, double seconds)
{
    Trace("hunts the birds of {}", zone->GetSceneObject()->Name());
    const double end = Played() + seconds;
    // A bird that landed where the claws cannot get at it is left alone for a while.
    std::vector<std::pair<const Entity*, double>> outOfReach;
    const auto reachable = [&](const Ref<Entity>& bird) {
        return std::ranges::none_of(
            outOfReach, [&](const auto& left) { return left.first == bird.Get() && Played() < left.second; });
    };
    while (!done() && Played() < end) {
        const int deaths = m_Deaths;
        if (Tend()) {
            // Birds that keep winning are left until the crab has grown on its grounds.
            if (deaths != m_Deaths && m_Setbacks >= 2 && m_Grounds && m_Grounds != zone) {
                Trace("grows before it takes on the birds again, {} deaths there", m_Setbacks);
                Calm();
                Grind(180);
                m_Setbacks = 1;
            }
            continue;
        }
        // Their dives wear the crab down while it waits for one to land: it goes in whole, or heals first.
        if (CargoStorage::Instance->IsStorageFull() || HealthShare() < 0.5f) {
            Bank();
            continue;
        }
        // A bird on the ground is struck before it is up again; with all of them up, the crab waits where one of
        // them lands, and takes their dives meanwhile.
        Ref<Entity> prey;
        for (const Ref<Entity>& bird : zone->Entities())
            if (bird && !bird->IsDead && reachable(bird) &&
                (!prey || Airborne(prey) > Airborne(bird) ||
                 (Airborne(prey) == Airborne(bird) &&
                  Distance(bird->GetTransform()->Position(), m_Player.Position()) <
                      Distance(prey->GetTransform()->Position(), m_Player.Position()))))
                prey = bird;
        if (!prey) {
            (void)m_Player.TryWalkTo(zone->GetTransform()->Position(), 2, 10);
            m_Player.Advance(1);
            continue;
        }
        if (Airborne(prey)) {
            // Out of the circle that they keep round their homes, they give up and land.
            const Vec3 home = zone->GetTransform()->Position();
            Vec3 away = m_Player.Position() - home;
            away.y = 0;
            away = glm::length(away) > 0.1f ? glm::normalize(away) : Vec3{0, 0, -1};
            (void)m_Player.TryWalkTo(home + away * 17.5f, 1, 8);
            const auto landed = [&] {
                return done() || std::ranges::any_of(zone->Entities(), [&](const Ref<Entity>& bird) {
                           return bird && !bird->IsDead && !Airborne(bird) && reachable(bird);
                       });
            };
            (void)m_Player.StepUntil(landed, 15);
            continue;
        }
        Trace("strikes at a landed bird with {} health", prey->Health()->Health);
        // A landed bird is struck until it is up again, or until the others' dives have worn the crab down. Struck,
        // it is up within a few seconds; one that the crab cannot get at would hold it there for ever.
        const double giveUp = Played() + 15;
        bool struck = false;
        while (!prey->IsDead && !Airborne(prey) && !IsDead() && HasControl() && HealthShare() >= 0.3f &&
               Played() < (struck ? giveUp + 30 : giveUp)) {
            if (InReach(prey)) {
                struck = true;
                m_Player.Release();
                m_Player.Step();
            } else {
                m_Player.Approach(prey->GetTransform()->Position(), 0.5f);
            }
        }
        if (!struck && !prey->IsDead && !Airborne(prey) && Played() >= giveUp) {
            Trace("cannot reach the bird at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", prey->GetTransform()->Position().x,
                  prey->GetTransform()->Position().z, m_Player.Position().x, m_Player.Position().z);
            outOfReach.emplace_back(prey.Get(), Played() + 60);
        }
    }
    m_Player.Release();
}

bool Autopilot::Sail(ChapterId to)
{
    const Ref<ChapterNavigatorShip> ship = ChapterNavigatorShip::Instance;
    if (!ship)
        return false;
    const std::string button = ship->GetSceneObject()->Name() + "/Button";
    const Vec3 deck = ship->GetTransform()->Position();
    // The button comes up as the crab steps aboard; one that landed there steps off and on again.
    bool aboard = false;
    for (int attempt = 0; attempt < 3 && !aboard; ++attempt) {
        if (attempt > 0)
            Visit(deck + Vec3{-4, 0, 5}, 1.5f, 30);
        // The gangway is where the ship puts a crab ashore; from there it walks up to the deck.
        Visit(ship->DropPosition() ? ship->DropPosition()->Position() : deck, 1, 240);
        aboard = m_Player.StepUntil(
            [&] {
                if (!m_Player.CanTap(button))
                    m_Player.Approach(deck, 0.5f);
                return m_Player.CanTap(button);
            },
            4);
        m_Player.Release();
        if (!aboard && Tend())
            Calm();
    }
    if (!aboard) {
        Trace("finds no way aboard at ({:.1f}, {:.1f})", m_Player.Position().x, m_Player.Position().z);
        m_Player.Screenshot("autopilot_no_way_aboard");
        return false;
    }
    Trace("sails to chapter {}", ChapterNumber(to));
    m_Player.Tap(button);
    const auto arrived = [&] {
        if (m_Player.CanTap("Download Popup/Action"))
            m_Player.Tap("Download Popup/Action");
        return LevelManager::Instance->CurrentChapterId() == to && LevelController::Instance &&
               LevelController::Instance->IsLevelLoaded && !SceneLoadingUI::Instance->IsShowing;
    };
    const bool sailed = m_Player.StepUntil(arrived, 90);
    Calm();
    return sailed;
}

bool Autopilot::RunDungeon(std::string_view name)
{
    // The way to a gate passes the areas' offers, which the fighter's walk does not close; the arch is entered from
    // the south, where the gate's button is within reach.
    const Ref<DungeonEntrance> gate = DungeonEntrance::Find(Assets::Load<DungeonLevel>(name));
    if (!gate)
        return false;
    const Vec3 door = gate->GetTransform()->Position() - Vec3{0, 0, 1.2f};
    for (int leg = 0; leg < 30 && Distance(m_Player.Position(), door) > 1; ++leg) {
        Calm();
        (void)m_Player.TryWalkTo(door, 0.8f, 10);
    }
    // What the crab finds on its way, such as a forage spot beside the gate, is collected before the gate is tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Calm();
        m_Player.Advance(1.5);
        Calm();
        const Fighter::Outcome run = Fighter::ClearDungeon(m_Player, name, 0, 1);
        Trace("runs {}: {}{}", name, run.won ? "cleared" : "failed", run.failure.empty() ? "" : ", " + run.failure);
        m_Deaths += run.deaths;
        if (run.won)
            return true;
        m_Player.Screenshot(fmt::format("autopilot_{}_failed", name));
    }
    return false;
}

void Autopilot::RaidTheSmugglers()
{
    const std::string grounds = Grounds();
    Trace("goes back across the sea for {} at level {}", UnchainedDungeon, CrabLevel());
    if (!Sail(ChapterId::Chapter1)) {
        Grind(60);
        return;
    }
    RunDungeon(UnchainedDungeon);
    Calm();
    // While on the coast, the bosses that it passed by on the way are taken on too; one beaten before is left alone,
    // though it stands again on its own clock.
    for (const std::string_view boss : CoastBosses) {
        const Ref<SceneObject> arena = SceneObject::Find(boss);
        const Ref<BossPreyZone> zone = arena ? arena->GetComponent<BossPreyZone>() : nullptr;
        if (!zone || zone->HasBossBeenKilled())
            continue;
        const Fighter::Outcome fight = Fighter::FightBoss(m_Player, boss, 1);
        Trace("fights {}: {}{}", boss, fight.won ? "won" : "lost", fight.failure.empty() ? "" : ", " + fight.failure);
        m_Deaths += fight.deaths;
        Calm();
    }
    for (int attempt = 0; attempt < 3 && !OnTheFrozenCoast(); ++attempt)
        if (!Sail(ChapterId::Chapter2))
            m_Player.Advance(2);
    SetGrounds(grounds);
}

void Autopilot::TakeTheCrown()
{
    const Ref<SceneObject> arena = SceneObject::Find(CrownBoss);
    if (!arena) {
        Grind(60);
        return;
    }
    Trace("takes on the serpents at level {}", CrabLevel());
    Fight(arena->GetComponent<EnemySpawnZone>());
    if (CrownBottleCarried())
        DeliverTheCrownBottle();
}

void Autopilot::DeliverTheCrownBottle()
{
    const Ref<MainQuestItem> bottle = CrownBottle();
    if (bottle->CurrentStatus() == MainQuestItem::Status::Dropped)
        Visit(bottle->GetDropPosition(), 0.5f, 60);
    const Ref<SceneObject> boat = SceneObject::Find("Crown Map Boat");
    if (!boat)
        return;
    Trace("brings the crown's bottle to the landing");
    Visit(boat->GetTransform()->Position(), 2, 240);
    for (int i = 0; i < 20; ++i) {
        m_Player.Advance(0.5);
        if (!Tend() && !CrownBottleCarried())
            break;
    }
    Calm();
}

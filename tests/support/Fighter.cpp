#include "tests/support/Fighter.h"

#include "engine/content/Asset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UINavigator.h"
#include "game/boot/controls/JoystickController.h"
#include "game/boot/levels/LevelController.h"
#include "game/boot/levels/LevelManager.h"
#include "game/characters/attack/PlayerAttackController.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/dungeons/DungeonLevel.h"
#include "game/dungeons/DungeonManager.h"
#include "game/dungeons/DungeonRun.h"
#include "game/dungeons/world/DungeonEnemyZone.h"
#include "game/dungeons/world/DungeonEntrance.h"
#include "game/enemies/entity/EnemyEntity.h"
#include "game/objectives/tutorials/WorldUITutorialHandler.h"
#include "game/ui/camera/BossFocusController.h"
#include "game/world/bases/PlayerHealingZone.h"
#include "game/world/bosses/BossPreyZone.h"
#include "tests/support/GameTest.h"
#include "tests/support/Opening.h"

#include <gtest/gtest.h>

using namespace Pelanor;

namespace Fighter {

namespace {

PlayerEntity& Crab() { return *LevelController::Instance->PlayerEntity; }
bool IsDead() { return Crab().IsDead; }

float Distance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

/// Far creatures sleep, inactive, but still count.
bool Alive(const Ref<Entity>& entity) { return entity && !entity->IsDead; }

/// Whether the crab's claws reach it now.
bool InReach(const Ref<Entity>& enemy)
{
    const Ref<PlayerAttackController> attack = Crab().GetComponent<PlayerAttackController>();
    return attack && std::ranges::any_of(attack->EnemyTargets,
                                         [&](const Ref<EnemyEntity>& target) { return target && target == enemy; });
}

Ref<Entity> NearestOf(const std::vector<Ref<Entity>>& enemies, Vec3 from)
{
    Ref<Entity> best;
    for (const Ref<Entity>& enemy : enemies)
        if (Alive(enemy) && (!best || Distance(enemy->GetTransform()->Position(), from) <
                                          Distance(best->GetTransform()->Position(), from)))
            best = enemy;
    return best;
}

/// The way out of the warnings on the ground that the crab stands in, as a player reads them; none when it is clear.
/// A strip is left sideways by its nearer edge, a disc straight away from its middle.
std::optional<Vec2> WayOutOfWarnings(Vec3 at)
{
    constexpr float Margin = 0.7f;
    const Vec2 crab{at.x, at.z};
    std::optional<Vec2> way;
    for (const Ref<Image>& image : FindComponents<Image>()) {
        const Ref<Sprite> sprite = image->GetSprite();
        if (!sprite || sprite->Name().find("warning_") == std::string::npos || !image->IsActiveAndEnabled() ||
            CanvasGroup::EffectOn(*image->GetTransform()).alpha * image->Alpha() < 0.05f)
            continue;
        const std::array<Vec3, 4> corners = image->GetRectTransform().WorldCorners();
        const auto flat = [&](int i) { return Vec2(corners[i].x, corners[i].z); };
        const Vec2 origin = flat(0), across = flat(3) - flat(0), along = flat(1) - flat(0);
        const float width = glm::length(across), length = glm::length(along);
        if (width < 0.01f || length < 0.01f)
            continue;
        const Vec2 centre = origin + (across + along) * 0.5f;
        if (sprite->Name().find("disc") != std::string::npos) {
            const Vec2 off = crab - centre;
            if (glm::length(off) < width * 0.5f + Margin)
                way = glm::length(off) > 0.01f ? off / glm::length(off) : Vec2(1, 0);
            continue;
        }
        const float u = glm::dot(crab - origin, across / width), v = glm::dot(crab - origin, along / length);
        if (u < -Margin || u > width + Margin || v < -Margin || v > length + Margin)
            continue;
        way = (u < width * 0.5f ? -across : across) / width;
    }
    return way;
}

/// One frame of closing in on the enemy; once its claws reach, the crab stands and strikes. Near it, the crab first
/// steps out of any warning on the ground.
void Press(Player& player, const Ref<Entity>& enemy)
{
    // A dodge is a short step; then the crab goes back to the fight for a while, or it would dance for ever beside a
    // creature that keeps warning.
    static double dodgeStart = -100;
    const double now = Time::Real();
    const bool mayDodge = now - dodgeStart < 0.8 || now - dodgeStart > 2.3;
    if (mayDodge && Distance(enemy->GetTransform()->Position(), player.Position()) < 25)
        if (const std::optional<Vec2> way = WayOutOfWarnings(player.Position())) {
            if (now - dodgeStart > 2.3)
                dodgeStart = now;
            player.HoldStick(*way);
            return;
        }
    if (InReach(enemy)) {
        if (Input::PointerHeld())
            player.Release();
        else
            player.Step();
        return;
    }
    player.Approach(enemy->GetTransform()->Position(), 0.5f);
}

/// What a player presses on the screens that come up on the way.
constexpr const char* Answers[] = {"Quest Popup/Accept", "Target Detected/Continue"};
/// What puts away an offer or a notice that opened by itself over the fight, in the order tried. The offer to do
/// away with ads comes up before an ad, at any moment of a walk.
constexpr const char* Closers[] = {"Close", "No Thanks", "Keep Ads", "Not Now", "Decline", "Continue", "Okay"};

/// Taps the first closer that can be tapped; says whether there was one.
bool CloseOffer(Player& player)
{
    const auto closer = std::ranges::find_if(Closers, [&](const char* button) { return player.CanTap(button); });
    if (closer == std::end(Closers))
        return false;
    player.Tap(*closer);
    return true;
}

/// A screen that took the joystick away mid-fight, such as a rare find, is answered as a player would; a hand that
/// points at something and dims the rest is followed, and a quest it offers is taken.
bool Interrupted(Player& player)
{
    const Ref<Transform> pointed =
        WorldUITutorialHandler::Instance ? WorldUITutorialHandler::Instance->Target() : nullptr;
    const bool paused = !JoystickController::Instance->IsInputEnable() || Time::Scale() == 0;
    const auto offered = std::ranges::find_if(Answers, [&](const char* button) { return player.CanTap(button); });
    // A screen over the world, such as a new area's pack, would hold the joystick for ever.
    const Ref<FloatingJoystick> joystick = FindComponent<FloatingJoystick>();
    const bool covered = !joystick || !joystick->FreeSpot() || UINavigator::Instance->IsAnyFullFocusUIOpen();
    const auto closer = covered
                            ? std::ranges::find_if(Closers, [&](const char* button) { return player.CanTap(button); })
                            : std::end(Closers);
    if (!paused && !pointed && offered == std::end(Answers) && closer == std::end(Closers))
        return false;
    if (Input::PointerHeld())
        player.Release();
    if (offered != std::end(Answers))
        player.Tap(*offered);
    else if (closer != std::end(Closers))
        player.Tap(*closer);
    else if (pointed && player.CanTap(pointed->Path()))
        player.Tap(pointed->Path());
    else if (pointed && player.CanTap(pointed->Path() + "/Button"))
        player.Tap(pointed->Path() + "/Button");
    else if (pointed && RectOf(pointed))
        player.TapAt(RectOf(pointed)->ScreenCenter());
    Opening::TakeReward(player);
    player.Step();
    return true;
}

/// Walks there along the way a player would, answering what comes up; says whether the crab got that close in time.
bool Walk(Player& player, Vec3 goal, float within, double seconds)
{
    for (const double end = Time::Real() + seconds; Distance(player.Position(), goal) > within;) {
        if (Time::Real() > end || IsDead())
            break;
        if (!Interrupted(player))
            player.Approach(goal, within);
    }
    player.Release();
    return Distance(player.Position(), goal) <= within;
}

/// Walks to the nearest healing pool and rests there until whole, as a player does before taking on a boss.
void Heal(Player& player)
{
    Ref<PlayerHealingZone> nearest;
    for (const Ref<PlayerHealingZone>& pool : FindComponents<PlayerHealingZone>())
        if (!nearest || Distance(pool->GetTransform()->Position(), player.Position()) <
                            Distance(nearest->GetTransform()->Position(), player.Position()))
            nearest = pool;
    if (!nearest || Distance(nearest->GetTransform()->Position(), player.Position()) > 50)
        return;
    if (!Walk(player, nearest->GetTransform()->Position(), 0.8f, 60))
        return;
    (void)player.StepUntil([] { return IsDead() || Crab().Health()->HealthPercentage() > 0.95f; }, 30);
}

std::string Describe(const std::vector<Ref<Entity>>& enemies)
{
    std::string text;
    for (const Ref<Entity>& enemy : enemies)
        if (Alive(enemy))
            text +=
                fmt::format(" {} at ({:.1f}, {:.1f}) with {} health{};", enemy->GetSceneObject()->Name(),
                            enemy->GetTransform()->Position().x, enemy->GetTransform()->Position().z,
                            enemy->Health()->Health, enemy->GetSceneObject()->IsActiveInHierarchy() ? "" : ", asleep");
    return text;
}

Ref<BossPreyZone> BossZone(std::string_view name)
{
    const Ref<SceneObject> object = SceneObject::Find(name);
    return object ? object->GetComponent<BossPreyZone>() : nullptr;
}

bool BossStands(const BossPreyZone& zone)
{
    return std::ranges::any_of(zone.Entities(), [](const Ref<Entity>& entity) { return Alive(entity); });
}

/// Taps Fight once the intro offers it; the intro may also end by itself. Says whether it ended.
bool SitThroughIntro(Player& player)
{
    // An offer may open over the intro, and hide its button.
    const auto over = [&] {
        if (player.CanTap("Boss Intro/Fight"))
            player.Tap("Boss Intro/Fight");
        else
            (void)CloseOffer(player);
        return !BossFocusController::Instance->IsShowingBossIntro();
    };
    return player.StepUntil(over, 15);
}

} // namespace

bool GiveUp(Player& player)
{
    // From level 3 the revive screen asks first, then shows its offer; both are turned down, and so is an offer that
    // opens over them. A level reached by the last blow shows its reward over them.
    const auto answerable = [&] {
        if (player.CanTap("Revive/Give Up") || !IsDead())
            return true;
        Opening::TakeReward(player);
        return CloseOffer(player);
    };
    for (int turn = 0; turn < 20 && IsDead() && player.StepUntil(answerable, 8); ++turn) {
        if (player.CanTap("Revive/Give Up"))
            player.Tap("Revive/Give Up");
        player.Step();
    }
    return player.StepUntil([] { return !IsDead(); }, 10) && Opening::TrySettle(player);
}

Outcome FightBoss(Player& player, std::string_view zoneName, int tries, double secondsPerTry)
{
    Outcome outcome;
    const double start = Time::Real();
    const auto finish = [&](bool won, std::string failure = {}) {
        outcome.won = won;
        outcome.failure = std::move(failure);
        outcome.seconds = Time::Real() - start;
        return outcome;
    };
    Ref<BossPreyZone> zone = BossZone(zoneName);
    if (!zone)
        return finish(false, fmt::format("No boss zone '{}' is loaded.", zoneName));
    if (zone->HasBossBeenKilled() && !BossStands(*zone))
        return finish(true);

    while (outcome.tries < tries) {
        ++outcome.tries;
        // The intro may be up already, from a step into the arena before the fight was called.
        bool introduced = BossFocusController::Instance->IsShowingBossIntro();
        if (introduced && !SitThroughIntro(player))
            return finish(false, "The boss's intro never let the crab fight.");
        if (!Opening::TryCalm(player))
            return finish(false, "The screens never let the crab go to the boss.");
        if (!player.StepUntil([&] { return BossStands(*zone); }, 30))
            return finish(false, "The boss never appeared.");

        const double end = Time::Real() + secondsPerTry;
        // A creature that joins in is fought off first, as a player would.
        const Lifetime watching;
        Ref<Entity> assailant;
        double assailedAt = 0;
        Crab().OnTakeDamageFromEnemy.Subscribe(&watching, [&](Ref<Entity> from, int, auto, bool) {
            if (!from || std::ranges::find(zone->Entities(), from) != zone->Entities().end())
                return;
            assailant = from;
            assailedAt = Time::Real();
        });
        int heals = 0;
        std::optional<double> pictureAt;
        bool hurt = false;
        while (BossStands(*zone) && !IsDead() && Time::Real() < end) {
            // A picture of each try, a few seconds into the fight.
            if (pictureAt && Time::Real() >= *pictureAt) {
                player.Screenshot(fmt::format("fights/{} {}", zoneName, outcome.tries));
                pictureAt = Math::Infinity;
            }
            if (BossFocusController::Instance->IsShowingBossIntro()) {
                player.Release();
                if (!SitThroughIntro(player))
                    return finish(false, "The boss's intro never let the crab fight.");
                introduced = true;
                pictureAt = pictureAt.value_or(Time::Real() + 4);
                continue;
            }
            if (!hurt && Crab().Health()->HealthPercentage() < 0.5f) {
                hurt = true;
                player.Screenshot(fmt::format("fights/{} {} hurt", zoneName, outcome.tries));
            }
            if (Interrupted(player))
                continue;
            const Ref<Entity> boss = NearestOf(zone->Entities(), player.Position());
            if (Alive(assailant) && Time::Real() - assailedAt < 4 &&
                Distance(assailant->GetTransform()->Position(), player.Position()) < 6) {
                Press(player, assailant);
                continue;
            }
            // Worn down on the way, the crab heals before it takes the boss on.
            if (!introduced && heals < 2 && Crab().Health()->HealthPercentage() < 0.5f) {
                ++heals;
                player.Release();
                Heal(player);
                assailant = nullptr;
                continue;
            }
            // Far off, the way leads to the arena before it leads to the boss.
            if (!introduced && Distance(player.Position(), zone->GetTransform()->Position()) > 12)
                player.Approach(zone->GetTransform()->Position(), 4);
            else
                Press(player, boss);
        }
        player.Release();
        if (!BossStands(*zone)) {
            player.CollectLoot();
            (void)Opening::TrySettle(player);
            return finish(true);
        }
        if (IsDead()) {
            ++outcome.deaths;
            if (!GiveUp(player))
                return finish(
                    false, fmt::format("The fallen crab never stood up again: {}", player.Obstacle("Revive/Give Up")));
            // The zone may have been rebuilt with the respawn.
            zone = BossZone(zoneName);
            if (!zone)
                return finish(false, "The boss zone went away.");
            continue;
        }
        return finish(false,
                      fmt::format("The boss still stood after {:.0f} s:{} The crab: ({:.1f}, {:.1f}), {} health.",
                                  secondsPerTry, Describe(zone->Entities()), player.Position().x, player.Position().z,
                                  Crab().Health()->Health));
    }
    return finish(false, fmt::format("The crab fell {} times.", outcome.deaths));
}

namespace {

Ref<DungeonLevel> Level(std::string_view name) { return Assets::Load<DungeonLevel>(name); }

std::vector<Ref<Entity>> DungeonEnemies()
{
    std::vector<Ref<Entity>> enemies;
    for (const Ref<DungeonEnemyZone>& zone : FindComponents<DungeonEnemyZone>())
        for (const Ref<Entity>& entity : zone->LivingEnemies())
            enemies.push_back(entity);
    return enemies;
}

/// The nearest room still to clear, by the way there.
std::optional<Vec3> NextRoom(Vec3 from)
{
    std::optional<Vec3> best;
    for (const Ref<DungeonEnemyZone>& zone : FindComponents<DungeonEnemyZone>()) {
        if (zone->IsCleared())
            continue;
        const Vec3 position = zone->GetTransform()->Position();
        if (!best || Distance(position, from) < Distance(*best, from))
            best = position;
    }
    return best;
}

void TapWhenShown(Player& player, std::string_view button, double seconds)
{
    if (player.StepUntil([&] { return player.CanTap(button); }, seconds))
        player.Tap(button);
}

/// From the gate's screen into the run; says what stood in the way.
std::optional<std::string> Enter(Player& player, const DungeonEntrance& entrance, int tier)
{
    const std::string button = entrance.GetSceneObject()->Name() + "/Interaction/Button";
    if (!Walk(player, entrance.GetTransform()->Position(), 1.5f, 240))
        return fmt::format("The crab stopped at ({:.1f}, {:.1f}) on its way to the gate.", player.Position().x,
                           player.Position().z);
    TapWhenShown(player, button, 5);
    if (!player.StepUntil([&] { return player.CanTap("Dungeon Hub/Enter Button"); }, 10))
        return "The gate's screen offered no way in.";
    for (int step = 0; step < tier; ++step)
        player.Tap("Dungeon Hub/Tier Stepper/Right");
    player.Tap("Dungeon Hub/Enter Button");
    const auto inside = [&] {
        if (player.CanTap("Download Popup/Action"))
            player.Tap("Download Popup/Action");
        return LevelManager::Instance->IsInDungeon() && LevelController::Instance &&
               LevelController::Instance->IsLevelLoaded;
    };
    if (!player.StepUntil(inside, 60))
        return "The dungeon never loaded.";
    GameTest::WaitForControl(player);
    return {};
}

/// Takes the run's result, and its hub's way back out into the chapter; says whether it got out.
bool Leave(Player& player, std::string_view screen)
{
    TapWhenShown(player, fmt::format("{}/Claim", screen), 10);
    const auto out = [&] {
        Opening::TakeReward(player);
        if (player.CanTap("Dungeon Hub/Button_Back"))
            player.Tap("Dungeon Hub/Button_Back");
        return !LevelManager::Instance->IsInDungeon();
    };
    if (!player.StepUntil(out, 30))
        return false;
    GameTest::WaitForControl(player);
    return Opening::TrySettle(player);
}

} // namespace

Outcome ClearDungeon(Player& player, std::string_view name, int tier, int tries, double secondsPerTry)
{
    Outcome outcome;
    const double start = Time::Real();
    const auto finish = [&](bool won, std::string failure = {}) {
        outcome.won = won;
        outcome.failure = std::move(failure);
        outcome.seconds = Time::Real() - start;
        return outcome;
    };
    const Ref<DungeonLevel> dungeon = Level(name);
    while (outcome.tries < tries) {
        ++outcome.tries;
        if (!Opening::TryCalm(player))
            return finish(false, "The screens never let the crab go to the gate.");
        const Ref<DungeonEntrance> entrance = DungeonEntrance::Find(dungeon);
        if (!entrance)
            return finish(false, fmt::format("No gate of '{}' is loaded.", name));
        if (const std::optional<std::string> refused = Enter(player, *entrance, tier))
            return finish(false, *refused);

        const DungeonRunPtr run = DungeonManager::Instance->CurrentRun();
        const double end = Time::Real() + secondsPerTry;
        // A picture of each wave, a couple of seconds into it.
        int pictured = -1;
        std::optional<double> pictureAt;
        while (run && run->IsInRun() && !IsDead() && Time::Real() < end) {
            if (Interrupted(player))
                continue;
            const int cleared = static_cast<int>(
                std::ranges::count_if(FindComponents<DungeonEnemyZone>(),
                                      [](const Ref<DungeonEnemyZone>& zone) { return zone->IsCleared(); }));
            if (pictureAt && Time::Real() >= *pictureAt) {
                player.Screenshot(fmt::format("fights/{} {} wave {}", name, outcome.tries, cleared + 1));
                pictureAt.reset();
            }
            if (const Ref<Entity> enemy = NearestOf(DungeonEnemies(), player.Position())) {
                if (pictured != cleared) {
                    pictured = cleared;
                    pictureAt = Time::Real() + 2;
                }
                Press(player, enemy);
            } else if (const std::optional<Vec3> room = NextRoom(player.Position()))
                player.Approach(*room, 1);
            else
                player.Step();
        }
        player.Release();
        const bool cleared = run && run->State() == DungeonRunState::Cleared;
        if (IsDead())
            ++outcome.deaths;
        // A fall in a dungeon ends the run; its screen comes up in place of the revive offer.
        if (!player.StepUntil([&] { return !run || !run->IsInRun(); }, 10))
            return finish(false, fmt::format("The run still went on after {:.0f} s.", secondsPerTry));
        if (cleared)
            player.CollectLoot(3);
        if (!Leave(player, cleared ? "Cleared Screen" : "Failed Screen"))
            return finish(false, "The dungeon's screens never led back out.");
        if (cleared)
            return finish(true);
    }
    return finish(false, fmt::format("{} runs failed.", outcome.tries));
}

} // namespace Fighter

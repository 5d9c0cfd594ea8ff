/*
 * Moves the crab by steering the joystick along navigation paths, one Approach call at a time. The
 * walking, hunting and looting loops pick a goal, call Approach until their condition or the time
 * limit ends them, then release the stick. Goals are chosen afresh on each pass of a hunt, so the
 * crab follows moving prey and turns aside for loot. Distances are taken on the ground plane, and
 * time limits run on Time::Real.
 */
#include "engine/navigation/Navigation.h"
#include "game/boot/levels/LevelController.h"
#include "game/characters/pickups/BaseCollectible.h"
#include "game/characters/player/PlayerEntity.h"
#include "game/world/cargo/CargoStorage.h"
#include "game/world/zones/EnemySpawnZone.h"
#include "tests/support/Player.h"

#include <gtest/gtest.h>

using namespace Pelanor;

namespace {

constexpr float ClawReach = 1.4f;
/// Pickups further off than this are left lying.
constexpr float DetourForLoot = 8;

Vec2 Flat(Vec3 offset) { return {offset.x, offset.z}; }

// Height is left out: an offset of (3, 5, 4) measures 5, and a thing straight overhead measures 0.
float Distance(Vec3 a, Vec3 b) { return glm::length(Flat(a - b)); }

Ref<SceneObject> Require(std::string_view path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    if (!object)
        throw std::runtime_error(fmt::format("The world has no active '{}'.", path));
    return object;
}

// Empty references are skipped, the first of two equally near things wins, and no match gives an
// empty result.
template<class T, class Filter>
std::optional<Vec3> Nearest(const std::vector<Ref<T>>& things, Vec3 from, Filter accepts)
{
    std::optional<Vec3> best;
    for (const Ref<T>& thing : things) {
        if (!thing || !accepts(*thing))
            continue;
        const Vec3 position = thing->GetTransform()->Position();
        if (!best || Distance(position, from) < Distance(*best, from))
            best = position;
    }
    return best;
}

std::optional<Vec3> NearestLoot(Vec3 from)
{
    return Nearest(FindComponents<BaseCollectible>(), from, [from](const BaseCollectible& pickup) {
        const Vec3 position = pickup.GetTransform()->Position();
        // A full hold still lets through pickups that take less than one unit of space.
        const bool fits = pickup.CargoSpace < 1 || !CargoStorage::Instance->IsStorageFull();
        // The sample at ground height drops loot with no walkable ground within 1 of it, which the
        // crab could otherwise chase until time runs out.
        return pickup.IsReadyToCollect && !pickup.IsCollected && fits && Distance(position, from) < DetourForLoot &&
               Navigation::Sample({position.x, 0, position.z}, 1);
    });
}

} // namespace

Vec3 Player::Position() const { return LevelController::Instance->PlayerEntity->GetTransform()->Position(); }

void Player::Approach(Vec3 goal, float within)
{
    const Vec3 here = Position();
    if (Distance(goal, here) <= within) {
        if (Input::PointerHeld())
            return Release();
        return Step();
    }
    Vec3 next = goal, passed = here;
    // Steers for the first corner more than 0.3 away and remembers the one before it. With corners
    // 0, 0.2 and 3 away, next is the third and passed the second. Without corners, it heads
    // straight for the goal.
    for (const Vec3& corner : Navigation::FindPath(here, goal).corners) {
        next = corner;
        if (Distance(corner, here) > 0.3f)
            break;
        passed = corner;
    }
    // Cutting a near corner short can run the crab into an edge, where it would push for ever: once it stands still,
    // it goes round the corners that it cannot cut, for a while.
    static Vec3 last{0};
    // Static because one call covers one frame; the counts carry on from call to call, even when
    // the goal changes.
    static int still = 0, careful = 0;
    still = Distance(here, last) < 0.005f ? still + 1 : 0;
    last = here;
    if (still > 10)
        careful = 120;
    // While the crab stands still, careful is set back to 120, so the countdown runs out only
    // after it moves again.
    if (careful > 0 && --careful > 0 && Distance(passed, here) > 0.05f && Navigation::Raycast(here, next))
        next = passed;
    HoldStick(Math::Normalize(Flat(next - here)));
}

bool Player::TryWalkTo(Vec3 position, float within, double seconds)
{
    for (const double end = Time::Real() + seconds; Distance(position, Position()) > within && Time::Real() < end;)
        Approach(position, within);
    // Measured again, because the loop also ends when time is up.
    const bool arrived = Distance(position, Position()) <= within;
    Release();
    return arrived;
}

void Player::WalkTo(Vec3 position, float within)
{
    if (!TryWalkTo(position, within))
        ADD_FAILURE() << fmt::format("The crab stopped at ({:.1f}, {:.1f}) on its way to ({:.1f}, {:.1f}).",
                                     Position().x, Position().z, position.x, position.z);
}

void Player::WalkTo(std::string_view object, float within)
{
    WalkTo(Require(object)->GetTransform()->Position(), within);
}

bool Player::HuntUntil(std::string_view zone, const std::function<bool()>& done, double seconds)
{
    const Ref<EnemySpawnZone> grounds = Require(zone)->GetComponent<EnemySpawnZone>();
    for (const double end = Time::Real() + seconds; !done() && Time::Real() < end;) {
        // Loot goes before prey, so drops near the crab are picked up before the next creature is
        // sought.
        if (const std::optional<Vec3> loot = NearestLoot(Position())) {
            Approach(*loot, 0.3f);
            continue;
        }
        const std::optional<Vec3> prey =
            Nearest(grounds->Entities(), Position(), [](const Entity& entity) { return !entity.IsDead; });
        // With nothing alive in the zone, the crab goes to the zone's own position and waits
        // there.
        Approach(prey.value_or(grounds->GetTransform()->Position()), ClawReach);
    }
    Release();
    // Asked once more, so a condition that came true in the last frame still counts.
    return done();
}

void Player::CollectLoot(double seconds)
{
    for (const double end = Time::Real() + seconds; Time::Real() < end;) {
        const std::optional<Vec3> loot = NearestLoot(Position());
        if (!loot)
            break;
        Approach(*loot, 0.3f);
    }
    Release();
}

void Player::HuntUntilCargoFull(std::string_view zone)
{
    if (!HuntUntil(zone, [] { return CargoStorage::Instance->IsStorageFull(); }))
        ADD_FAILURE() << "Hunting in " << zone << " left the hold at " << CargoStorage::Instance->CurrentStorage();
}

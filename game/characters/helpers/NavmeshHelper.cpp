/*
 * Answers questions of reach with path searches, straight raycasts and point sampling on the
 * navigation mesh. The random search walks through a list of angles and takes the first one that
 * yields a usable point.
 */
#include "game/characters/helpers/NavmeshHelper.h"

#include "engine/core/Random.h"

namespace Pelanor {

namespace {

/// Two random angles if it can spare them, then straight on, then ever wider pairs.
std::vector<float> AnglesToTry(float range, int tries)
{
    std::vector<float> angles;
    if (tries > 2) {
        angles = {Random::Range(-range, range), Random::Range(-range, range)};
        tries -= 2;
    }
    for (int i = 0; i < tries; ++i) {
        // Each pair uses up two tries, hence the second decrement below, which also widens the
        // next step. With a range of 60 and 7 tries, 5 remain after the random two: 0, then 12 and
        // -12, then 60 / 4 * 2 = 30 and -30.
        const float angle = range / static_cast<float>(tries) * static_cast<float>(i);
        angles.push_back(angle);
        if (i > 0) {
            angles.push_back(-angle);
            --tries;
        }
    }
    return angles;
}

} // namespace

bool NavmeshHelper::IsReachable(Vec3 start, Vec3 end)
{
    // A path that gets just part of the way does not count.
    return Navigation::FindPath(start, end).status == NavPathStatus::Complete;
}

std::optional<Vec3> NavmeshHelper::GetRandomReachablePointInAngleRange(Vec3 origin, Vec3 startingDirection,
                                                                       float distancePreferred, float minDistance,
                                                                       float angleRange, int tryTimes,
                                                                       NavAreaMask areaMask)
{
    for (const float angle : AnglesToTry(angleRange, tryTimes)) {
        // The direction's length scales the result, so the preferred distance is exact just for a
        // unit vector.
        const Vec3 candidate = origin + Math::AngleAxis(angle, Math::Up) * startingDirection * distancePreferred;
        if (const std::optional<NavHit> block = Navigation::Raycast(origin, candidate, areaMask)) {
            // A way blocked too close is given up for the next angle; the candidate behind the
            // obstacle is not sampled.
            if (block->distance > minDistance)
                return block->position;
        } else if (const std::optional<Vec3> point = Navigation::Sample(candidate, 1, areaMask)) {
            return point;
        }
    }
    // Reached when no angle gave a point, and also for zero tries, which produce no angles.
    return std::nullopt;
}

bool NavmeshHelper::CanReachFarthestReachablePoint(Vec3 fromPosition, Vec3 toPosition, NavAreaMask areaMask,
                                                   Vec3& farthestReachablePoint, float sampleMaxDistance)
{
    if (const std::optional<NavHit> block = Navigation::Raycast(fromPosition, toPosition, areaMask)) {
        farthestReachablePoint = block->position;
        return false;
    }
    // With no mesh near the target, the target itself is handed back, so the output is set on both
    // paths.
    farthestReachablePoint = Navigation::Sample(toPosition, sampleMaxDistance, areaMask).value_or(toPosition);
    return true;
}

} // namespace Pelanor

#pragma once

#include "engine/navigation/Navigation.h"
#include "game/Prelude.h"

namespace Pelanor {

/// Finds places that a character can really get to.
namespace NavmeshHelper {

bool IsReachable(Vec3 start, Vec3 end);

/// Tries a fan of directions. A way that is blocked further off than `minDistance` gives the point where it ends.
std::optional<Vec3> GetRandomReachablePointInAngleRange(Vec3 origin, Vec3 startingDirection, float distancePreferred,
                                                        float minDistance, float angleRange, int tryTimes,
                                                        NavAreaMask areaMask = {});

/// Whether the straight way is free; either way it tells how far one gets.
bool CanReachFarthestReachablePoint(Vec3 fromPosition, Vec3 toPosition, NavAreaMask areaMask,
                                    Vec3& farthestReachablePoint, float sampleMaxDistance = 1);

} // namespace NavmeshHelper

} // namespace Pelanor

#pragma once

#include "engine/render/LODGroup.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Pelanor {

/// Which level of detail a camera sees of a group, for the game's own checks.
namespace LODGroupExt {

/// With no camera, the main one.
int GetVisibleLOD(const LODGroup& group, Ref<Camera> camera = nullptr);
float GetRelativeHeight(const LODGroup& group, Ref<Camera> camera = nullptr);
inline int GetMaxLOD(const LODGroup& group) { return group.MaxLevel(); }
inline float GetWorldSpaceSize(const LODGroup& group) { return group.WorldSpaceSize(); }
inline float GetWorldSpaceScale(const Transform& transform) { return LODGroup::WorldSpaceScale(transform); }
/// The share of the screen's height that something of that size fills at that distance.
inline float DistanceToRelativeHeight(const Camera& camera, float distance, float size)
{
    return LODGroup::DistanceToRelativeHeight(camera, distance, size);
}

} // namespace LODGroupExt

} // namespace Pelanor

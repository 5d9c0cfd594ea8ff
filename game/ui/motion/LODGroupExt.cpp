/*
 * Answers level-of-detail questions for one camera, passing each to the group itself.
 */
#include "game/ui/motion/LODGroupExt.h"

#include "engine/render/Camera.h"

namespace Pelanor::LODGroupExt {

namespace {

// A call without a camera needs a main one to exist.
const Camera& Or(const Ref<Camera>& camera) { return camera ? *camera : *Camera::Main(); }

} // namespace

int GetVisibleLOD(const LODGroup& group, Ref<Camera> camera) { return group.VisibleLevel(Or(camera)); }

float GetRelativeHeight(const LODGroup& group, Ref<Camera> camera) { return group.RelativeHeight(Or(camera)); }

} // namespace Pelanor::LODGroupExt

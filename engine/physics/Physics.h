#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Whether a query sees trigger volumes.
enum class Triggers { Include, Skip };

/// Queries over the enabled colliders, at their current transforms. The layer matrix plays no part in them.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// The nearest hit. A ray does not hit a volume that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Include);

// Overlaps list colliders in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers = LayerMask::All(),
                                      Triggers triggers = Triggers::Include);
/// `from` and `to` are the centres of the caps.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::Include);
/// What a collider of any kind overlaps, other than itself. It need not be enabled.
std::vector<Ref<Collider>> Overlap(const Collider& collider, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Include);

// The same into a list that the caller reuses, for queries made every frame.
void RaycastAll(std::vector<RaycastHit>& hits, const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                Triggers triggers = Triggers::Include);
void Overlap(std::vector<Ref<Collider>>& found, const Collider& collider, LayerMask layers = LayerMask::All(),
             Triggers triggers = Triggers::Include);
void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                   Triggers triggers = Triggers::Include);
void OverlapBox(std::vector<Ref<Collider>>& found, Vec3 center, Vec3 halfSize, Quat rotation,
                LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
void OverlapCapsule(std::vector<Ref<Collider>>& found, Vec3 from, Vec3 to, float radius,
                    LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

/// The layers whose volumes notify those of `layer`, from `meets` in layers.data.yaml.
LayerMask LayersMeeting(int layer);

} // namespace Physics
} // namespace Engine

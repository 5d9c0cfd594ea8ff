/*
 * Offers ray and overlap queries as free functions over the one `PhysicsWorld`, and reads from
 * content which layers meet. Spheres become capsules, and boxes and capsules become a `Shape` that
 * the world tests. The forms that return a vector start with a new one; those that take a vector
 * let the caller keep its memory from one query to the next.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Content.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

using Matrix = std::array<LayerMask, 32>;

Matrix ReadMatrix(Problems& problems)
{
    Matrix matrix{};
    const Node file = Content::ReadYaml("layers.data.yaml");
    for (const auto& [name, partners] : file["meets"].Entries()) {
        for (const Node& partner : partners.Items()) {
            // Looked up for each partner, so that an unknown name is reported at a place in the
            // file. The message names the entry if that is unknown, or else the partner.
            const std::optional<int> a = Layers::Find(name);
            const std::optional<int> b = Layers::Find(partner.Text());
            if (!a || !b) {
                problems.Error("{}: no layer is named '{}'", partner.Where(), a ? partner.Text() : name);
                continue;
            }
            // Entered both ways, so a pair needs to be listed under just one of its layers.
            // Listing 5 under 3 lets 3 meet 5 and 5 meet 3; naming it twice changes nothing.
            matrix[*a] = matrix[*a] | LayerMask::Only(*b);
            matrix[*b] = matrix[*b] | LayerMask::Only(*a);
        }
    }
    return matrix;
}

// `volume` is a `Shape` or a `Collider`; the world has an overload for each.
std::vector<Ref<Collider>> OverlapsOf(const auto& volume, LayerMask layers, Triggers triggers)
{
    std::vector<Ref<Collider>> found;
    PhysicsWorld::Get().Overlap(found, volume, layers, triggers);
    return found;
}

// Only the problems matter here; the matrix is thrown away.
void CheckMatrix(Problems& problems) { ReadMatrix(problems); }

} // namespace

CONTENT_CHECK(CheckMatrix);

LayerMask LayersMeeting(int layer)
{
    // Read at the first call and kept until the program ends. Problems are dropped here because
    // `CheckMatrix` reports the same ones.
    static const Matrix matrix = [] {
        Problems ignored;
        return ReadMatrix(ignored);
    }();
    // `at` throws for a layer outside 0 to 31, negative ones included.
    return matrix.at(layer);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    // Kept between calls to reuse its memory. The answer is the first entry, so it depends on the
    // world replacing the old hits and on the order in which it lists new ones.
    static std::vector<RaycastHit> hits;
    RaycastAll(hits, ray, maxDistance, layers, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    std::vector<RaycastHit> hits;
    RaycastAll(hits, ray, maxDistance, layers, triggers);
    return hits;
}

void RaycastAll(std::vector<RaycastHit>& hits, const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers)
{
    PhysicsWorld::Get().Raycast(hits, ray, maxDistance, layers, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    return OverlapCapsule(center, center, radius, layers, triggers);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers)
{
    // Local, unlike in the overloads below that fill a caller's vector.
    Shape shape;
    shape.SetBox(center, halfSize, rotation);
    return OverlapsOf(shape, layers, triggers);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers, Triggers triggers)
{
    Shape shape;
    shape.SetCapsule(from, to, radius);
    return OverlapsOf(shape, layers, triggers);
}

std::vector<Ref<Collider>> Overlap(const Collider& collider, LayerMask layers, Triggers triggers)
{
    return OverlapsOf(collider, layers, triggers);
}

void Overlap(std::vector<Ref<Collider>>& found, const Collider& collider, LayerMask layers, Triggers triggers)
{
    PhysicsWorld::Get().Overlap(found, collider, layers, triggers);
}

void OverlapSphere(std::vector<Ref<Collider>>& found, Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    OverlapCapsule(found, center, center, radius, layers, triggers);
}

void OverlapBox(std::vector<Ref<Collider>>& found, Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers,
                Triggers triggers)
{
    // Kept, so that a query made every frame reuses its points.
    static Shape shape;
    shape.SetBox(center, halfSize, rotation);
    PhysicsWorld::Get().Overlap(found, shape, layers, triggers);
}

void OverlapCapsule(std::vector<Ref<Collider>>& found, Vec3 from, Vec3 to, float radius, LayerMask layers,
                    Triggers triggers)
{
    // Shared by all calls, spheres included, and set anew before each query. Calls must therefore
    // not overlap in time.
    static Shape shape;
    shape.SetCapsule(from, to, radius);
    PhysicsWorld::Get().Overlap(found, shape, layers, triggers);
}

} // namespace Engine::Physics

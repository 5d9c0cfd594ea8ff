/*
 * Finds out which enabled colliders touch, and tells their components when a touch begins, lasts
 * and ends. Each enabled collider has a leaf in the box tree of its layer; Invalidate queues it,
 * and Refit updates the leaf before anything searches the trees. Step moves the bodies, refits,
 * searches around the changed colliders, sorts the contacts into lists and only then notifies.
 * Serials tie this together: each enabling gives a new one, so a contact can tell whether its
 * colliders have stayed on since it began. Queries refit first as well, and so see whatever was
 * invalidated since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {
namespace {

// One tree for each bit of a layer mask: the number of a bit is the index of its tree.
constexpr int LayerCount = 32;
/// A volume that moves less than this stays where it is in its tree.
constexpr float TreeSlack = 0.3f;
constexpr float LongestRay = 1e4f;

btDbvtVolume BoxOf(Vec3 min, Vec3 max) { return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z}); }

template<class F>
void VisitLeaves(const btDbvtNode* node, const btDbvtVolume& box, F& visit)
{
    // A node's box encloses those of its children, so a miss here rules out the whole branch.
    if (!Intersect(node->volume, box))
        return;
    if (node->isleaf())
        return visit(*static_cast<Collider*>(node->data));
    VisitLeaves(node->childs[0], box, visit);
    VisitLeaves(node->childs[1], box, visit);
}

bool CanNotify(const Collider& a, const Collider& b)
{
    if (a.IsFixed() && b.IsFixed())
        return false;
    // This also turns down a collider paired with itself, which a search around it can find.
    if (a.GetSceneObject() == b.GetSceneObject())
        return false;
    // Two solid colliders need different bodies. Parts of one body stay silent, and so do two
    // colliders without a body.
    return a.IsTrigger() || b.IsTrigger() || a.Body() != b.Body();
}

/// When a shape that has just moved by `sweep` first touched the other, from 0 to 1.
std::optional<float> TimeOfTouch(const Shape& shape, Vec3 sweep, const Shape& other)
{
    // A mesh is tested only where it ended, since Translate moves points and bounds but not its
    // triangles. That counts as time 1, as for a shape that did not move.
    if (sweep == Math::Zero || shape.mesh)
        return shape.Overlaps(other) ? std::optional(1.0f) : std::nullopt;

    // Copies half its thickness apart leave no gap for anything to slip through.
    const Vec3 size = shape.max - shape.min;
    // The lower limit keeps a flat shape from dividing by zero. A sphere of radius 0.5 is 1 thick,
    // so its copies are 0.5 apart; a sweep of 2 takes 4 copies, and a first touch at the third
    // gives 0.75.
    const float spacing = std::max(std::min({size.x, size.y, size.z}) / 2, 0.01f);
    const int count = std::clamp(static_cast<int>(std::ceil(Math::Length(sweep) / spacing)), 1, 128);
    Shape moving = shape;
    // The shape already stands at the end of its sweep, so the copy goes back to the start and
    // walks forward again.
    moving.Translate(-sweep);
    for (int i = 1; i <= count; ++i) {
        moving.Translate(sweep / count);
        if (moving.Overlaps(other))
            return static_cast<float>(i) / static_cast<float>(count);
    }
    return std::nullopt;
}

Vec3 VelocityOf(const Collider& collider)
{
    const Ref<PhysicsBody> body = collider.Body();
    return body ? body->Velocity : Math::Zero;
}

void StepPhysics() { PhysicsWorld::Get().Step(Time::FixedDelta); }

} // namespace

LOOP_SYSTEM(Physics, StepPhysics);

PhysicsWorld::PhysicsWorld() : m_Trees(std::make_unique<btDbvt[]>(LayerCount)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get()
{
    static PhysicsWorld world;
    return world;
}

// Serials are not reused: a collider that is off has 0, and one switched off and on again has a
// higher number, so neither matches.
bool PhysicsWorld::Side::IsCurrent() const { return collider && collider->m_Volume->serial == serial; }

void PhysicsWorld::Add(Collider& collider)
{
    // The serial has to come before Invalidate, which queues nothing for a collider whose serial
    // is 0.
    collider.m_Volume->serial = ++m_LastSerial;
    collider.m_Volume->layerStale = true;
    Invalidate(collider);
}

void PhysicsWorld::Remove(Collider& collider)
{
    // The queues may still hold this collider; Refit and Step pass over entries whose serial is 0.
    collider.m_Volume->serial = 0;
    Unlink(*collider.m_Volume);
}

void PhysicsWorld::Invalidate(Collider& collider)
{
    Volume& volume = *collider.m_Volume;
    // Marked even while the collider is off, because Overlap can be asked about one that is not
    // enabled.
    volume.shapeStale = true;
    if (volume.serial == 0)
        return;
    // Each flag is true while the collider waits in that queue, so it is queued once however often
    // it changes, even if it goes off and on in between.
    if (!std::exchange(volume.awaitsRefit, true))
        m_ToRefit.push_back(&collider);
    if (!std::exchange(volume.awaitsContacts, true))
        m_Changed.push_back(&collider);
}

void PhysicsWorld::Add(PhysicsBody& body) { m_Bodies.push_back(&body); }
void PhysicsWorld::Remove(PhysicsBody& body) { std::erase(m_Bodies, Ref<PhysicsBody>(&body)); }

void PhysicsWorld::Unlink(Volume& volume)
{
    if (volume.leaf)
        m_Trees[volume.layer].remove(std::exchange(volume.leaf, nullptr));
}

void PhysicsWorld::Refit()
{
    for (const Ref<Collider>& collider : m_ToRefit) {
        if (!collider)
            continue;
        Volume& volume = *collider->m_Volume;
        volume.awaitsRefit = false;
        if (volume.serial == 0)
            continue;
        // Colliders refit whenever they move, and reading each one's object would cost a creature a wait each time.
        if (std::exchange(volume.layerStale, false)) {
            const int layer = collider->Layer();
            // Unlink finds the tree through volume.layer, so the leaf must go before the new layer
            // is stored.
            if (volume.layer != layer)
                Unlink(volume);
            volume.layer = layer;
        }

        const Shape& shape = collider->CurrentShape();
        btDbvtVolume box = BoxOf(shape.min, shape.max);
        // The leaf's box may be looser than the shape by the slack, so whatever a search returns
        // still needs an exact test.
        if (volume.leaf)
            m_Trees[volume.layer].update(volume.leaf, box, TreeSlack);
        else
            volume.leaf = m_Trees[volume.layer].insert(box, collider.Get());
    }
    m_ToRefit.clear();
}

template<class F>
void PhysicsWorld::ForEachNear(Vec3 min, Vec3 max, LayerMask layers, F visit) const
{
    const btDbvtVolume box = BoxOf(min, max);
    // Each round clears the lowest set bit: binary 1010 visits layer 1, becomes 1000, visits layer
    // 3 and ends.
    for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1)
        if (const btDbvtNode* root = m_Trees[std::countr_zero(bits)].m_root)
            VisitLeaves(root, box, visit);
}

void PhysicsWorld::MoveBodies(float seconds)
{
    for (const Ref<PhysicsBody>& body : m_Bodies) {
        const Vec3 moved = body->Advance(seconds);
        // A body that only spun reports no distance, so its colliders get no sweep.
        if (moved == Math::Zero)
            continue;
        for (const Ref<Collider>& collider : body->GetComponentsInChildren<Collider>())
            if (collider->IsActiveAndEnabled())
                collider->m_Volume->sweep = moved;
    }
}

void PhysicsWorld::FindContacts(Collider& collider)
{
    const Volume& volume = *collider.m_Volume;
    // Takes the stored shape as it is, which is why Step refits before it comes here.
    const Shape& shape = volume.shape;
    const bool swept = volume.sweep != Math::Zero;
    // The box covers both ends of the sweep. A shape now at 4 to 5 along x with a sweep of 3 came
    // from 1 to 2, so the search runs from 1 to 5.
    const Vec3 min = glm::min(shape.min, shape.min - volume.sweep);
    const Vec3 max = glm::max(shape.max, shape.max - volume.sweep);
    ForEachNear(min, max, Physics::LayersMeeting(volume.layer), [&](Collider& other) {
        const Volume& otherVolume = *other.m_Volume;
        // If both colliders await examination, the one with the lower serial tests the pair and
        // the other skips it. A swept collider skips nothing, as only its own search follows its
        // path.
        const bool examinedByOther = otherVolume.awaitsContacts && otherVolume.serial < volume.serial && !swept;
        if (examinedByOther || !CanNotify(collider, other))
            return;
        if (const std::optional<float> time = TimeOfTouch(shape, volume.sweep, otherVolume.shape))
            Confirm(collider, other, *time);
    });
}

void PhysicsWorld::Confirm(Collider& a, Collider& b, float time)
{
    Side first{&a, a.m_Volume->serial};
    Side second{&b, b.m_Volume->serial};
    // Ordering by serial gives a pair one key whichever side found it: 7 with 4 and 4 with 7 both
    // become {4, 7}.
    if (first.serial > second.serial)
        std::swap(first, second);
    // A contact that is already known stays as it is, so isNew does not come back and no second
    // enter notice follows.
    Contact& contact = m_Contacts.try_emplace({first.serial, second.serial}, Contact{first, second}).first->second;
    contact.confirmed = true;
    contact.time = std::min(contact.time, time);
}

void PhysicsWorld::Step(float seconds)
{
    MoveBodies(seconds);
    Refit();
    for (const Ref<Collider>& collider : m_Changed)
        if (collider && collider->m_Volume->serial != 0)
            FindContacts(*collider);

    std::vector<Contact>&entered = m_Entered, &staying = m_Staying, &left = m_Left;
    entered.clear();
    staying.clear();
    left.clear();
    for (auto entry = m_Contacts.begin(); entry != m_Contacts.end();) {
        Contact& contact = entry->second;
        // A contact whose side was switched off ends here without an exit notice, even if the
        // collider is on again by now.
        if (!contact.first.IsCurrent() || !contact.second.IsCurrent()) {
            entry = m_Contacts.erase(entry);
            continue;
        }
        // A pair at rest is not searched for, so a missing confirmation means nothing unless one
        // of its sides was examined.
        const bool examined =
            contact.first.collider->m_Volume->awaitsContacts || contact.second.collider->m_Volume->awaitsContacts;
        if (examined && !contact.confirmed) {
            left.push_back(contact);
            entry = m_Contacts.erase(entry);
            continue;
        }
        // A new contact goes into both lists, so its enter notice is followed by a stay notice in
        // the same step.
        if (std::exchange(contact.isNew, false))
            entered.push_back(contact);
        staying.push_back(contact);
        contact.confirmed = false;
        ++entry;
    }

    // What a sweep touched on the way may lie behind it now, so it is examined once more even if it has stopped.
    std::erase_if(m_Changed, [](const Ref<Collider>& collider) {
        if (!collider)
            return true;
        Volume& volume = *collider->m_Volume;
        // The flag stays true just for those kept in the queue, as Invalidate expects. This must
        // follow the loop above, which still reads the flags, and precede the notices, whose hooks
        // may queue colliders for the next step.
        volume.awaitsContacts = std::exchange(volume.sweep, Math::Zero) != Math::Zero;
        return !volume.awaitsContacts;
    });

    // Touches are told in the order in which they happened, and the serials settle ties. The other
    // two lists keep the order of the map.
    std::ranges::sort(entered, {}, [](const Contact& contact) {
        return std::tuple(contact.time, contact.first.serial, contact.second.serial);
    });
    Notify(left, Stage::Exit);
    Notify(entered, Stage::Enter);
    Notify(staying, Stage::Stay);
}

void PhysicsWorld::Notify(std::span<const Contact> contacts, Stage stage)
{
    for (const Contact& contact : contacts) {
        // Both sides hear of a touch even if the first one switches itself off over it.
        if (stage != Stage::Exit && !(contact.first.IsCurrent() && contact.second.IsCurrent()))
            continue;
        Notify(contact.first, contact.second, stage);
        Notify(contact.second, contact.first, stage);
    }
}

void PhysicsWorld::Notify(const Side& receiver, const Side& other, Stage stage)
{
    // The three arrays are indexed by Stage, so they must keep its order: enter, stay, exit.
    static constexpr std::array hooks{Component::TriggerEnterHook, Component::TriggerStayHook,
                                      Component::TriggerExitHook};
    static constexpr std::array onTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
    static constexpr std::array onCollision{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                            &Component::OnCollisionExit};
    if (!receiver.collider || !other.collider)
        return;

    const auto index = static_cast<std::size_t>(stage);
    Collider& self = *receiver.collider;
    Collider& touched = *other.collider;
    std::optional<Collision> collision;
    // Filled in only if neither side is a trigger, and its presence selects the family of hooks
    // below. The velocity is the other's as seen from the receiver: -1 against 3 gives -4.
    if (!self.IsTrigger() && !touched.IsTrigger())
        collision = Collision{&touched, touched.ClosestPoint(self.WorldBounds().center),
                              VelocityOf(touched) - VelocityOf(self)};

    const SceneObject& object = *self.GetSceneObject();
    // Looks up the list and its size on each pass, because a hook may change the components while
    // they are being walked.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!collision && !component.HasHook(hooks[index]))
            continue;
        // Asked before each call, as the hook before may have switched the receiver off. The other
        // side is not asked about, so it still hears of a touch that this one ended by going off.
        if (!receiver.IsCurrent())
            return;
        Loop::Guarded(&component, [&] {
            if (collision)
                (component.*onCollision[index])(*collision);
            else
                (component.*onTrigger[index])(touched);
        });
    }
}

void PhysicsWorld::Overlap(std::vector<Ref<Collider>>& found, const Shape& shape, LayerMask layers, Triggers triggers)
{
    Refit();
    found.clear();
    ForEachNear(shape.min, shape.max, layers, [&](Collider& collider) {
        if ((triggers == Triggers::Include || !collider.IsTrigger()) && shape.Overlaps(collider.CurrentShape()))
            found.push_back(&collider);
    });
    // The trees give no useful order; serials grow with each enabling, so this sorts by when the
    // colliders were enabled.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->m_Volume->serial; });
}

void PhysicsWorld::Overlap(std::vector<Ref<Collider>>& found, const Collider& collider, LayerMask layers,
                           Triggers triggers)
{
    Overlap(found, collider.CurrentShape(), layers, triggers);
    std::erase_if(found, [&](const Ref<Collider>& other) { return other.Get() == &collider; });
}

void PhysicsWorld::Raycast(std::vector<RaycastHit>& hits, Ray ray, float maxDistance, LayerMask layers,
                           Triggers triggers)
{
    hits.clear();
    ray.direction = Math::Normalize(ray.direction);
    // An infinite distance becomes 10000, which keeps the end point and the search box finite.
    maxDistance = std::min(maxDistance, LongestRay);
    // The negated comparison also stops a distance that is not a number.
    if (ray.direction == Math::Zero || !(maxDistance > 0))
        return;

    Refit();
    const Vec3 end = ray.GetPoint(maxDistance);
    ForEachNear(glm::min(ray.origin, end), glm::max(ray.origin, end), layers, [&](Collider& collider) {
        if (triggers == Triggers::Skip && collider.IsTrigger())
            return;
        if (const std::optional<Shape::Hit> hit = collider.CurrentShape().Raycast(ray, maxDistance))
            hits.push_back({&collider, ray.GetPoint(hit->distance), hit->normal, hit->distance});
    });
    std::ranges::sort(hits, {},
                      [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->m_Volume->serial); });
}

} // namespace Engine

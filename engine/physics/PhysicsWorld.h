#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

#include <map>

struct btDbvt;
struct btDbvtNode;

namespace Engine {

/// What the world keeps for one collider.
struct Volume {
    Shape shape;
    bool shapeStale = true;
    /// New for each time that it is enabled, and 0 while it is off.
    std::uint64_t serial = 0;
    btDbvtNode* leaf = nullptr;
    int layer = 0;
    /// The object's layer may have changed since `layer` was read: a refit reads the object only then.
    bool layerStale = true;
    bool awaitsRefit = false;
    bool awaitsContacts = false;
    /// How far its body carried it in this step.
    Vec3 sweep{0};
};

/// The enabled colliders, in one tree for each layer, and the contacts between them. A step only examines those that
/// changed. The game uses Physics.h.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Invalidate(Collider& collider);
    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);

    void Step(float seconds);

    // Each replaces what its list holds.
    void Overlap(std::vector<Ref<Collider>>& found, const Shape& shape, LayerMask layers, Triggers triggers);
    void Overlap(std::vector<Ref<Collider>>& found, const Collider& collider, LayerMask layers, Triggers triggers);
    void Raycast(std::vector<RaycastHit>& hits, Ray ray, float maxDistance, LayerMask layers, Triggers triggers);

private:
    enum class Stage { Enter, Stay, Exit };
    struct Side {
        Ref<Collider> collider;
        std::uint64_t serial = 0;

        /// Whether it has been on ever since the contact began.
        bool IsCurrent() const;
    };
    struct Contact {
        Side first, second;
        bool isNew = true;
        bool confirmed = true;
        /// When in the step it began, from 0 to 1.
        float time = 1;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    void MoveBodies(float seconds);
    void Refit();
    void Unlink(Volume& volume);
    void FindContacts(Collider& collider);
    void Confirm(Collider& a, Collider& b, float time);
    void Notify(std::span<const Contact> contacts, Stage stage);
    void Notify(const Side& receiver, const Side& other, Stage stage);
    template<class F>
    void ForEachNear(Vec3 min, Vec3 max, LayerMask layers, F visit) const;

    std::unique_ptr<btDbvt[]> m_Trees;
    std::vector<Ref<PhysicsBody>> m_Bodies;
    std::vector<Ref<Collider>> m_ToRefit;
    std::vector<Ref<Collider>> m_Changed;
    /// By the two serials, which gives the notices a repeatable order.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> m_Contacts;
    /// The notices of a step, kept so that steady contact allocates nothing.
    std::vector<Contact> m_Entered, m_Staying, m_Left;
    std::uint64_t m_LastSerial = 0;
};

} // namespace Engine

/*
 * Carries a body's velocity and spin over to its transform once in each fixed step, and enrols the
 * body with the physics world while it is enabled.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/content/Register.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

REGISTER(PhysicsBody, Velocity, AngularVelocity, UseGravity);

void PhysicsBody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void PhysicsBody::OnDisable()
{
    m_Acceleration = Math::Zero;
    PhysicsWorld::Get().Remove(*this);
}

Vec3 PhysicsBody::Advance(float seconds)
{
    // Emptying the sum here confines an acceleration to one step. Velocity changes before
    // position, so gravity already counts in this step's offset.
    Velocity += (std::exchange(m_Acceleration, Math::Zero) + (UseGravity ? Physics::Gravity : Math::Zero)) * seconds;

    const Ref<Transform> transform = GetTransform();
    if (const float spin = Math::Length(AngularVelocity); spin > 0)
        transform->SetRotation(Math::AngleAxis(spin * seconds, AngularVelocity / spin) * transform->Rotation());
    const Vec3 offset = Velocity * seconds;
    if (offset != Math::Zero)
        transform->Translate(offset);
    return offset;
}

} // namespace Engine

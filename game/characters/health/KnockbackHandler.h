/*
 * Declares an interface for pushing a character and the component that implements it for a
 * NavAgent. The movement lives in one sequence, held as a member so that it can be ended from
 * outside the push itself.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class NavAgent;
}

namespace Pelanor {

class IKnockbackable {
public:
    virtual ~IKnockbackable() = default;
    virtual void Knockback(Vec3 direction, float force, float duration, float upwardModifier) = 0;
};

/// Pushes an enemy along the navigation mesh, with an optional hop. One push runs at a time.
class KnockbackHandler : public Component, public IKnockbackable {
    ENGINE_TYPE(KnockbackHandler, Component)

public:
    void Knockback(Vec3 direction, float force, float duration, float upwardModifier) override;
    void TestKnockback();

private:
    static constexpr float NAVMESH_OFFSET = 0.1f;

    void OnEnable() override;
    // Ends the sequence together with the component, so that no step of it runs on members that
    // are gone.
    void OnDestroy() override { knockbackSequence.Kill(); }
    void AddHop(float height, float duration);
    void EndKnockback();

    OptionalRef<NavAgent> m_Agent;
    float m_KnockbackResistance = 0;
    bool isKnockbackActive = false;
    Sequence knockbackSequence;
    bool _isInitialized = false;
    float _initialAgentBaseOffset = 0;
};

} // namespace Pelanor

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

/// Moves a character to marked places while developing. Nothing in the game calls it; the gallery lists the anchors.
namespace Engine {
class NavAgent;
}

namespace TeleportSystem {

using namespace Engine;

class ITeleportAnchor {
public:
    virtual ~ITeleportAnchor() = default;
};

class ITeleportable {
public:
    virtual ~ITeleportable() = default;
    virtual Ref<Object> TeleportSource() const = 0;
    virtual void TeleportTo(Vec3 position) = 0;
};

/// A place to go, listed under its menu path.
class TeleportAnchor : public Component, public ITeleportAnchor {
    ENGINE_TYPE(TeleportAnchor, Component)

public:
    virtual const std::string& TeleportMenuPath() const { return m_MenuPath; }
    virtual Vec3 TeleportPosition() const;
    virtual Vec3 TeleportOffset() const { return m_Offset; }
    virtual Ref<Object> TeleportSource() const { return Ref<Object>(const_cast<TeleportAnchor*>(this)); }

    std::string m_MenuPath;
    Vec3 m_Offset{0};
};

/// Hands a move to the component beside it that knows how to make it.
class Teleporter : public Component, public ITeleportable {
    ENGINE_TYPE(Teleporter, Component)

public:
    /// The one to use: the first registered that is still active, after a rescan when none is.
    static Ref<Teleporter> Instance();

    Ref<Object> TeleportSource() const override;
    void TeleportTo(Vec3 position) override;

private:
    void OnCreate() override { ResolveTeleportable(); }
    void OnEnable() override;
    void OnDisable() override;

public:
    virtual bool TryTeleportSelf(Vec3 position);
    static void ResetRegistry() { s_ActiveTeleporters.clear(); }
    static const std::vector<Ref<Teleporter>>& Active() { return s_ActiveTeleporters; }
    /// One per object: with two, which one moves it would depend on their order.
    void Validate(Problems& problems) const override;

private:
    void ResolveTeleportable();

    static inline std::vector<Ref<Teleporter>> s_ActiveTeleporters;
    ITeleportable* _teleportable = nullptr;
    Ref<Component> _teleportableComponent;
};

/// Moves its own object, by a warp of its navigation agent when it has one; it never fails.
class UniversalTeleporter : public Teleporter {
    ENGINE_TYPE(UniversalTeleporter, Teleporter)

public:
    bool m_SampleNavMeshPosition = true;
    float m_NavMeshSampleRadius = 5;

    bool TryTeleportSelf(Vec3 position) override;

private:
    OptionalRef<NavAgent> _navMeshAgent;
};

} // namespace TeleportSystem

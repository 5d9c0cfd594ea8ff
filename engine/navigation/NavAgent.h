#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine {

/// Keeps its object on the navigation mesh and steers it to destinations, after each frame's tweens. While enabled it
/// follows a transform that something else moves; while disabled it leaves the transform alone and has no path.
class NavAgent final : public Component {
    ENGINE_TYPE(NavAgent, Component)

public:
    /// False when it is disabled or off the mesh. The path is pending until the agents next move.
    bool SetDestination(Vec3 destination);
    /// Follows a path from `FindPath`; false when that is invalid, or the agent disabled or off the mesh.
    bool SetPath(const NavPath& path);
    void ResetPath();
    /// Slides along the mesh at once, also while stopped. It does not count towards `Velocity`.
    void Move(Vec3 offset);
    /// Puts it on the mesh near that point and drops its path, also while disabled. Without mesh there, it is put at
    /// the point itself and the answer is false.
    bool Warp(Vec3 position);

    bool IsOnMesh();
    bool IsPathPending() const { return m_PathPending; }
    bool HasPath() const { return m_NextCorner < m_Path.corners.size(); }
    /// Of the latest path.
    NavPathStatus PathStatus() const { return m_Path.status; }
    Vec3 Destination() const { return m_Destination; }
    /// Along the path; 0 without one, and the straight distance while one is pending.
    float RemainingDistance() const;
    /// Where the path pulls it, at full speed.
    Vec3 DesiredVelocity() const { return m_DesiredVelocity; }

    // From where it stands, over its own areas.
    NavPath FindPath(Vec3 to) const;
    std::optional<NavHit> Raycast(Vec3 to) const;

    void OnEnable() override;
    void OnDisable() override;

    float Speed = 3.5f;
    float Acceleration = 40;
    /// Degrees a second.
    float AngularSpeed = 540;
    float StoppingDistance = 0;
    /// Brakes in time to stand at the stopping distance. Otherwise it only starts braking there.
    bool AutoBraking = true;
    /// Faces the way it is steering.
    bool AutoTurn = true;
    /// Steering agents keep their radii apart where they can; with 0 it neither gives way nor is given way to.
    float Radius = 0.5f;
    /// For the game's probes; the mesh does not depend on it.
    float Height = 2;
    /// How far above the mesh the object is held.
    float BaseOffset = 0;
    NavAreaMask Areas;
    /// Brakes and waits, keeping its path. Disabling the agent clears it.
    bool IsStopped = false;
    /// Exactly zero once it stands.
    Vec3 Velocity{0};

private:
    friend class NavCrowd;

    bool Locate();
    bool Attach(Vec3 position);
    void Plan();
    void Steer(float seconds, Vec3 push);
    void PassCorners(float reach);
    void Slide(Vec3 offset);
    void Place();

    NavPath m_Path;
    std::size_t m_NextCorner = 0;
    Vec3 m_Destination{0};
    Vec3 m_DesiredVelocity{0};
    bool m_PathPending = false;
    float m_BlockedTime = 0;

    /// Its point of the mesh, and the polygon that holds it; 0 when off the mesh.
    Vec3 m_Position{0};
    std::uint32_t m_Polygon = 0;
    int m_MeshVersion = -1;
    int m_CrowdPlace = -1;
    /// Where it last left the transform, to notice moves made by others.
    Vec3 m_Placed{0};
};

} // namespace Engine

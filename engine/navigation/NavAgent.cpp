/*
 * Steers agents over the navigation mesh, once a frame for all of them. `NavCrowd::Update` first
 * locates each agent, then works out how overlapping agents press on each other, and only then
 * plans, steers and places them one by one. `m_Position` and `m_Polygon` are an agent's true place
 * on the flat mesh and change together; the transform is written from them, with ground height
 * added. `m_Placed` remembers what was written, so that a move made by something else shows up as
 * a difference.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace Engine {
namespace {

/// An agent this near to the end of its path is there.
constexpr float Arrived = 0.01f;
/// From this near to a corner it looks for a straight way to the next one.
constexpr float CornerLookout = 1;
// Seconds without a break; one step that gets far enough starts the count again.
constexpr float ReplanWhenBlockedFor = 0.4f;

// Height is left out because `m_Position` lies on the flat mesh while path corners are raised to
// the ground.
float FlatDistance(Vec3 a, Vec3 b) { return Math::Length(Math::Flat(a - b)); }

} // namespace

/// Moves all enabled agents, in the order in which they were enabled.
class NavCrowd {
public:
    static inline Roster<NavAgent> Agents;

    static void Update()
    {
        std::vector<NavAgent*>& onMesh = s_OnMesh;
        onMesh.clear();
        Agents.ForEach([&](NavAgent& agent) {
            // All agents are located before `Separate` reads their positions. Those off the mesh
            // are left out and so neither move nor push.
            if (agent.Locate())
                onMesh.push_back(&agent);
        });

        const float seconds = Time::Delta();
        // Worked out once before anyone moves, so the pushes do not depend on the order of the
        // agents. `pushes[i]` belongs to `onMesh[i]`.
        const std::vector<Vec3>& pushes = Separate(onMesh);
        for (std::size_t i = 0; i < onMesh.size(); ++i) {
            NavAgent& agent = *onMesh[i];
            if (agent.m_PathPending)
                agent.Plan();
            // While the game is paused, agents still plan and follow the ground, but do not steer.
            if (seconds > 0)
                agent.Steer(seconds, pushes[i]);
            agent.Place();
        }
    }

private:
    struct Disc {
        Vec3 center;
        float radius;
        // The agent's place in the span, which sorting the discs would otherwise lose.
        std::size_t index;
    };

    /// For each agent, how hard the neighbours that it overlaps press on it. Good until the next call.
    static const std::vector<Vec3>& Separate(std::span<NavAgent* const> agents)
    {
        std::vector<Disc>& discs = s_Discs;
        discs.clear();
        for (std::size_t i = 0; i < agents.size(); ++i)
            if (agents[i]->Radius > 0)
                discs.push_back({agents[i]->m_Position, agents[i]->Radius, i});
        // Sorted by the edge with the lowest z, so the inner loop can stop at the first disc that
        // begins beyond this one. With radius 0.5, a disc at z 2 ends at 2.5, and one at z 3.1
        // begins at 2.6 and ends the search.
        std::ranges::sort(discs, {},
                          [](const Disc& disc) { return std::pair(disc.center.z - disc.radius, disc.index); });

        std::vector<Vec3>& pushes = s_Pushes;
        pushes.assign(agents.size(), Math::Zero);
        for (auto a = discs.begin(); a != discs.end(); ++a) {
            for (auto b = a + 1; b != discs.end() && b->center.z - b->radius < a->center.z + a->radius; ++b) {
                const Vec3 apart = a->center - b->center;
                const float reach = a->radius + b->radius;
                if (Math::SqrLength(apart) >= reach * reach)
                    continue;
                const float distance = Math::Length(apart);
                // The push grows from 0 when the discs just touch to 1 when their centres meet:
                // radii of 0.5 at a distance of 0.75 give 0.25. Centres that coincide have no
                // direction, so one agent goes right and the other left.
                const Vec3 push = (distance > 1e-4f ? apart / distance : Math::Right) * (1 - distance / reach);
                pushes[a->index] += push;
                pushes[b->index] -= push;
            }
        }
        return pushes;
    }

    // Kept from frame to frame, so that a steady crowd allocates nothing.
    static inline std::vector<NavAgent*> s_OnMesh;
    static inline std::vector<Disc> s_Discs;
    static inline std::vector<Vec3> s_Pushes;
};

LOOP_SYSTEM(Navigation, NavCrowd::Update);

REGISTER(NavAgent, Speed, Acceleration, AngularSpeed, StoppingDistance, AutoBraking, AutoTurn, Radius, Height,
         BaseOffset, Areas);

void NavAgent::OnEnable()
{
    NavCrowd::Agents.Join(this, m_CrowdPlace);
    // Makes the next `Locate` attach it afresh, even if the object has not moved.
    m_MeshVersion = -1;
}

void NavAgent::OnDisable()
{
    NavCrowd::Agents.Leave(m_CrowdPlace);
    ResetPath();
    Velocity = Math::Zero;
    IsStopped = false;
}

bool NavAgent::SetDestination(Vec3 destination)
{
    if (!IsOnMesh())
        return false;
    // Only notes the goal. `Plan` searches at the next update, so several calls within a frame
    // cost one search; until then the old corners remain.
    m_Destination = destination;
    m_PathPending = true;
    return true;
}

bool NavAgent::SetPath(const NavPath& path)
{
    if (path.corners.empty() || !IsOnMesh())
        return false;
    // Also cancels a pending search, whose result would replace this path.
    ResetPath();
    m_Path = path;
    // Corner 0 is the start, so the agent heads for corner 1 unless there is just one.
    m_NextCorner = path.corners.size() > 1 ? 1 : 0;
    m_Destination = path.corners.back();
    return true;
}

void NavAgent::ResetPath()
{
    // `Velocity` is kept, so a moving agent brakes over the next frames instead of stopping dead.
    m_Path.corners.clear();
    m_NextCorner = 0;
    m_PathPending = false;
    m_DesiredVelocity = Math::Zero;
}

void NavAgent::Move(Vec3 offset)
{
    if (!IsOnMesh())
        return;
    Slide(offset);
    // Writing the transform at once also updates `m_Placed`, so `Locate` does not take this for
    // someone else's move.
    Place();
}

bool NavAgent::Warp(Vec3 position)
{
    ResetPath();
    Velocity = Math::Zero;
    GetTransform()->SetPosition(position);
    if (!Attach(position))
        return false;
    Place();
    return true;
}

bool NavAgent::IsOnMesh() { return IsActiveAndEnabled() && Locate(); }

float NavAgent::RemainingDistance() const
{
    if (m_PathPending)
        return FlatDistance(m_Position, m_Destination);
    float distance = 0;
    // The first leg starts at the agent, the others at the corner before. With 3 to the next
    // corner and 4 from there to the last, the result is 7.
    for (std::size_t i = m_NextCorner; i < m_Path.corners.size(); ++i)
        distance += FlatDistance(i == m_NextCorner ? m_Position : m_Path.corners[i - 1], m_Path.corners[i]);
    return distance;
}

NavPath NavAgent::FindPath(Vec3 to) const { return Navigation::FindPath(GetTransform()->Position(), to, Areas); }

std::optional<NavHit> NavAgent::Raycast(Vec3 to) const
{
    return Navigation::Raycast(GetTransform()->Position(), to, Areas);
}

/// Catches up with moves made by others and with changes of the mesh; tells whether it is on the mesh.
bool NavAgent::Locate()
{
    const Vec3 position = GetTransform()->Position();
    // Must be read before `Attach`, which stores the new version. `Refresh` also bakes changes
    // that are still waiting.
    const bool meshChanged = m_MeshVersion != NavMesh::Get().Refresh();
    if (meshChanged || position.x != m_Placed.x || position.z != m_Placed.z) {
        Attach(position);
        const bool fellShort = !m_Path.corners.empty() && m_Path.status == NavPathStatus::Partial;
        // A new mesh calls for a new search while the agent is under way, and also after a partial
        // path, since the goal may have come within reach.
        m_PathPending = m_PathPending || (meshChanged && (HasPath() || fellShort));
    }
    return m_Polygon != 0;
}

bool NavAgent::Attach(Vec3 position)
{
    NavMesh& mesh = NavMesh::Get();
    // When nothing is near, the polygon is 0, which marks it as off the mesh. Version and position
    // are stored even so, and `Locate` does not search again until one of them changes.
    const NavMesh::Spot spot = mesh.Nearest(position, NavMesh::SnapDistance, Areas).value_or(NavMesh::Spot{position});
    m_Position = spot.point;
    m_Polygon = spot.polygon;
    m_MeshVersion = mesh.Refresh();
    m_Placed = position;
    return m_Polygon != 0;
}

void NavAgent::Plan()
{
    m_Path = NavMesh::Get().FindPath({m_Position, m_Polygon}, m_Destination, Areas);
    // Corner 0 is the start. If the search found nothing there are no corners, and 1 is past the
    // end, so `HasPath` is false.
    m_NextCorner = 1;
    m_PathPending = false;
    m_BlockedTime = 0;
}

void NavAgent::PassCorners(float reach)
{
    // The last corner is never passed here; `Steer` decides when the agent has arrived.
    for (; m_NextCorner + 1 < m_Path.corners.size(); ++m_NextCorner) {
        const float distance = FlatDistance(m_Position, m_Path.corners[m_NextCorner]);
        if (distance <= reach)
            continue;
        if (distance > CornerLookout ||
            NavMesh::Get().Raycast({m_Position, m_Polygon}, m_Path.corners[m_NextCorner + 1], Areas))
            return;
    }
}

void NavAgent::Steer(float seconds, Vec3 push)
{
    // The reach covers this frame's step, so a fast agent does not overshoot a corner and turn
    // back: at speed 3.5 and 0.02 s it is 0.07.
    PassCorners(std::max(Math::Length(Velocity) * seconds, 0.05f));
    const float remaining = RemainingDistance();
    const float ahead = remaining - std::max(StoppingDistance, 0.0f);
    const bool steering = HasPath() && !IsStopped && ahead > 0;

    m_DesiredVelocity = Math::Zero;
    Vec3 wanted(0);
    if (steering) {
        const Vec3 direction = Math::Normalize(Math::Flat(m_Path.corners[m_NextCorner] - m_Position));
        m_DesiredVelocity = direction * Speed;
        // Neighbours only deflect it, and less so near the goal, so that it always arrives.
        Vec3 aside = Math::ProjectOnPlane(push, direction);
        // A push from straight ahead has almost no sideways part. Both agents then step to the
        // same side as seen by themselves, and so pass each other.
        if (Math::Dot(push, direction) < 0 && Math::Length(aside) < 0.05f)
            aside = Math::Cross(Math::Up, direction) * Math::Length(push);
        // With a radius of 0.5 the deflection is full from 1.5 before the stop, half at 1 and gone
        // at 0.5. An overlap push of 0.25 sideways already reaches the cap of 1.5.
        aside = Math::ClampLength(aside * 6, 1.5f) * Math::Clamp01(ahead - Radius);
        // This speed needs only about half the acceleration to brake, which leaves some in
        // reserve. With the defaults it drops below 3.5 about 0.3 before the stop. Adding
        // `Arrived` keeps it above zero, or the agent would creep up to the end without getting
        // there.
        const float brakingSpeed = std::sqrt(Acceleration * std::max(ahead + Arrived, 0.0f));
        wanted = Math::Normalize(direction + aside) * (AutoBraking ? std::min(Speed, brakingSpeed) : Speed);
    }
    Velocity = Math::MoveTowards(Velocity, wanted, Acceleration * seconds);

    Vec3 step = Velocity * seconds;
    if (HasPath() && !IsStopped) {
        // The last braking step may go slightly past the stopping distance, so that `ahead` falls
        // below zero and steering ends. Stopping 2 away with 2.1 remaining, the limit is 0.11. In
        // the other cases the step ends at the goal at the latest.
        const float limit = AutoBraking && steering ? std::min(ahead + Arrived, remaining) : remaining;
        if (Math::Length(step) >= limit) {
            step = Math::ClampLength(step, limit);
            Velocity = Math::Zero;
        }
    }
    if (step != Math::Zero) {
        const Vec3 before = m_Position;
        Slide(step);
        // Less than 30% of the intended step counts as blocked, so sliding along a wall at a
        // shallow angle does not.
        const bool blocked = steering && FlatDistance(before, m_Position) < Math::Length(step) * 0.3f;
        m_BlockedTime = blocked ? m_BlockedTime + seconds : 0;
        // Overwriting the flag loses nothing, because `Update` has already dealt with a pending
        // path before steering.
        m_PathPending = m_BlockedTime > ReplanWhenBlockedFor;
    }
    if (HasPath() && RemainingDistance() <= Arrived) {
        // Ends the path but keeps its corners, by which `Locate` recognises a partial path worth
        // searching again.
        m_NextCorner = m_Path.corners.size();
        Velocity = Math::Zero;
    }

    if (AutoTurn && steering && Velocity != Math::Zero) {
        const Ref<Transform> transform = GetTransform();
        const Quat facing = Math::LookRotation(Math::Flat(Velocity));
        // Limited by time: 540 degrees a second turn it 10.8 degrees in 0.02 s.
        transform->SetRotation(Math::RotateTowards(transform->Rotation(), facing, AngularSpeed * seconds));
    }
}

void NavAgent::Slide(Vec3 offset)
{
    const NavMesh::Spot spot = NavMesh::Get().Slide({m_Position, m_Polygon}, offset, Areas);
    m_Position = spot.point;
    m_Polygon = spot.polygon;
}

void NavAgent::Place()
{
    const Ref<Transform> transform = GetTransform();
    const Vec3 position = NavMesh::Get().OnGround(m_Position) + Math::Up * BaseOffset;
    // Standing agents leave their transforms at rest, despite what a parent's matrix does to the last digit.
    if (Math::SqrLength(position - transform->Position()) > 1e-8f)
        transform->SetPosition(position);
    // Read back instead of using `position`, since a parent's transform can change the last
    // digits, and `Locate` compares exactly.
    m_Placed = transform->Position();
}

} // namespace Engine

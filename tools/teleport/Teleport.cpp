/*
 * Keeps a static list of enabled teleporters and routes a move to whatever can carry it out.
 * TeleportTo first looks for another ITeleportable on the same object, and only without one falls
 * back to TryTeleportSelf. OnEnable and OnDisable maintain the list, while Instance prunes it and
 * refills it from the scene when it runs empty.
 */
#include "tools/teleport/Teleport.h"

#include "engine/content/Register.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace TeleportSystem {

REGISTER(TeleportAnchor, m_MenuPath, m_Offset);
REGISTER(Teleporter);
REGISTER(UniversalTeleporter, m_SampleNavMeshPosition, m_NavMeshSampleRadius);

namespace {

bool IsLive(const Ref<Teleporter>& teleporter) { return teleporter && teleporter->IsActiveAndEnabled(); }

// The registry is the process's; it starts empty before any scene loads.
const bool s_Reset = (Teleporter::ResetRegistry(), true);

} // namespace

Vec3 TeleportAnchor::TeleportPosition() const { return GetTransform()->Position(); }

void Teleporter::ResolveTeleportable()
{
    _teleportable = nullptr;
    _teleportableComponent = nullptr;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        // A Teleporter is itself an ITeleportable. Without this skip it could pick itself, and
        // TeleportTo would call itself without end.
        if (component.Get() == this)
            continue;
        if (auto* teleportable = dynamic_cast<ITeleportable*>(component.Get())) {
            _teleportable = teleportable;
            _teleportableComponent = component;
            return;
        }
    }
}

Ref<Teleporter> Teleporter::Instance()
{
    // Walks backwards so that an erase shifts only entries already checked. With dead, live, dead,
    // it erases index 2, keeps 1, erases 0 and leaves the live one.
    for (int i = static_cast<int>(s_ActiveTeleporters.size()) - 1; i >= 0; --i)
        if (!IsLive(s_ActiveTeleporters[i]))
            s_ActiveTeleporters.erase(s_ActiveTeleporters.begin() + i);
    if (s_ActiveTeleporters.empty())
        for (const Ref<Teleporter>& found : FindComponents<Teleporter>(Inactive::Include))
            if (IsLive(found) && found->GetSceneObject()->GetScene() &&
                std::ranges::find(s_ActiveTeleporters, found) == s_ActiveTeleporters.end()) {
                // An entry added here hasn't come through OnEnable's registration, so its target
                // is resolved now.
                found->ResolveTeleportable();
                s_ActiveTeleporters.push_back(found);
            }
    if (s_ActiveTeleporters.empty())
        return nullptr;
    if (s_ActiveTeleporters.size() > 1)
        Log::Warning("Multiple active Teleporter components found. Using '{}'.", s_ActiveTeleporters.front()->Name());
    return s_ActiveTeleporters.front();
}

Ref<Object> Teleporter::TeleportSource() const
{
    if (_teleportable && _teleportableComponent)
        if (const Ref<Object> source = _teleportable->TeleportSource())
            return source;
    return Ref<Object>(const_cast<Teleporter*>(this));
}

void Teleporter::OnEnable()
{
    ResolveTeleportable();
    // Instance's rescan may have listed this one already; a second entry would set off the warning
    // about multiple teleporters.
    if (std::ranges::find(s_ActiveTeleporters, Ref<Teleporter>(this)) == s_ActiveTeleporters.end())
        s_ActiveTeleporters.push_back(this);
    if (s_ActiveTeleporters.size() > 1)
        if (const Ref<Teleporter> chosen = Instance())
            Log::Warning("Multiple active Teleporter components found. Using '{}'. ({})", chosen->Name(),
                         GetSceneObject()->Path());
}

void Teleporter::OnDisable() { std::erase(s_ActiveTeleporters, Ref<Teleporter>(this)); }

void Teleporter::TeleportTo(Vec3 position)
{
    // Looked up again for each move, since components may have changed since OnEnable.
    ResolveTeleportable();
    if (_teleportable && _teleportableComponent)
        return _teleportable->TeleportTo(position);
    if (!TryTeleportSelf(position))
        Log::Warning("'{}' has a Teleporter but no other component implementing ITeleportable, so it cannot move.",
                     GetSceneObject()->Path());
}

// The base has no way to move itself, so false leads TeleportTo to its warning.
bool Teleporter::TryTeleportSelf(Vec3) { return false; }

void Teleporter::Validate(Problems& problems) const
{
    if (GetComponents<Teleporter>().size() > 1)
        problems.Error("'{}' carries more than one Teleporter.", GetSceneObject()->Name());
}

bool UniversalTeleporter::TryTeleportSelf(Vec3 position)
{
    if (!_navMeshAgent)
        _navMeshAgent = GetComponent<NavAgent>();
    const Ref<NavAgent> agent = _navMeshAgent;
    if (agent && agent->IsEnabled()) {
        // Stays at the requested position when sampling is off or finds no mesh within the radius.
        Vec3 target = position;
        if (m_SampleNavMeshPosition)
            if (const std::optional<Vec3> onMesh = Navigation::Sample(position, m_NavMeshSampleRadius, agent->Areas))
                target = *onMesh;
        if (agent->IsOnMesh())
            agent->ResetPath();
        if (agent->Warp(target))
            return true;
    }
    // Reached without an enabled agent or after a failed warp. It uses the requested position, not
    // the sampled one: asked for height 3 over mesh at height 0, the object lands at 3.
    GetTransform()->SetPosition(position);
    return true;
}

} // namespace TeleportSystem

#include "game/world/areas/AreaDetector.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/data/areas/AreaManager.h"
#include "game/world/areas/AreaDetectorManager.h"

namespace Pelanor {

REGISTER(AreaDetector, m_TriggerCollider, m_TriggerLauncher, m_FrontAreaId, m_BackAreaId, m_PopupCooldownSeconds);

void AreaDetector::TriggerColliderChanged()
{
    m_TriggerLauncher = m_TriggerCollider ? m_TriggerCollider->GetComponent<TriggerEventLauncher>() : nullptr;
}

// Choosing the volume is an authoring step; a wall that names only its volume takes the volume's relay here.
void AreaDetector::OnCreate()
{
    if (m_TriggerCollider && !m_TriggerLauncher)
        TriggerColliderChanged();
}

void AreaDetector::Start()
{
    if (m_TriggerLauncher)
        m_TriggerLauncher->OnTriggerExitEvent.Subscribe(this, &AreaDetector::OnRelayedTriggerExit);
}

void AreaDetector::OnDestroy()
{
    if (m_TriggerLauncher)
        m_TriggerLauncher->OnTriggerExitEvent.Unsubscribe(this, &AreaDetector::OnRelayedTriggerExit);
}

void AreaDetector::OnTriggerExit(Collider& other)
{
    if (!m_TriggerLauncher)
        HandleExit(*GetTransform(), other);
}

void AreaDetector::OnRelayedTriggerExit(Ref<SceneObject> trigger, Ref<Collider> other)
{
    if (other)
        HandleExit(*trigger->GetTransform(), *other);
}

void AreaDetector::HandleExit(const Transform& reference, const Collider& other)
{
    if (!GameLayerTag::Instance || other.GetSceneObject()->Layer() != GameLayerTag::Instance->PlayerLayer())
        return;
    // Past 90 degrees from the wall's forward is behind it. The sign of the cosine says so exactly, where the angle in
    // degrees could round either way at 90; a collider within a hair of the wall's centre counts as in front.
    const Vec3 direction = Math::Normalize(other.GetTransform()->Position() - reference.Position());
    const float cosine = Math::Dot(Math::Normalize(reference.Forward()), direction);
    const SubAreaId chosen = cosine < 0 ? m_BackAreaId : m_FrontAreaId;
    AreaDetectorManager::Instance->SetArea(chosen, TakePopupPermission());
}

bool AreaDetector::TakePopupPermission()
{
    if (m_PopupCooldownSeconds <= 0)
        return true;
    if (Time::Now() < _nextPopupAllowedTime)
        return false;
    _nextPopupAllowedTime = Time::Now() + m_PopupCooldownSeconds;
    return true;
}

void AreaDetector::Rename()
{
    if (!AreaManager::Instance)
        return;
    GetSceneObject()->SetName(AreaManager::GetDisplayName(m_FrontAreaId) + " - " +
                              AreaManager::GetDisplayName(m_BackAreaId));
}

} // namespace Pelanor

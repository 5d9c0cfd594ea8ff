#include "game/world/areas/AreaDetector.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/layers/GameLayerTag.h"
#include "game/data/areas/AreaManager.h"
#include "game/world/areas/AreaDetectorManager.h"

namespace Pelanor {

REGISTER(AreaDetector, m_TriggerLauncher, m_FrontAreaId, m_BackAreaId, m_PopupCooldownSeconds);

void AreaDetector::Start()
{
    if (m_TriggerLauncher)
        m_TriggerLauncher->OnTriggerExitEvent.Subscribe(this, &AreaDetector::OnRelayedTriggerExit);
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
    if (other.GetSceneObject()->Layer() != GameLayerTag::Instance->PlayerLayer())
        return;
    const bool behind = glm::dot(reference.Forward(), other.GetTransform()->Position() - reference.Position()) < 0;
    AreaDetectorManager::Instance->SetArea(behind ? m_BackAreaId : m_FrontAreaId, TakePopupPermission());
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
    GetSceneObject()->SetName(AreaManager::GetDisplayName(m_FrontAreaId) + " - " +
                              AreaManager::GetDisplayName(m_BackAreaId));
}

} // namespace Pelanor

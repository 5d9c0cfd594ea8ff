#include "game/world/props/ViewAids.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/VirtualCamera.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor {

REGISTER(FogDistanceSetter, m_StartDistance, m_EndDistance, m_VirtualCamera, m_OffsetMultiplier);
REGISTER(ObjectSeeThrough, m_FadeSpeed, m_Renderers, m_TriggerStart, m_TriggerMain);

void FogDistanceSetter::Update()
{
    const float distance = glm::length(m_VirtualCamera->FollowOffset) * m_OffsetMultiplier;
    Rendering::Light.fogStart = m_StartDistance + distance;
    Rendering::Light.fogEnd = m_EndDistance + distance;
}

void ObjectSeeThrough::GetAllRenderers() { m_Renderers = GetComponentsInChildren<Renderer>(); }

void ObjectSeeThrough::Start()
{
    Watch(*m_TriggerStart, _playerInTrigger1);
    Watch(*m_TriggerMain, _playerInTrigger2);
}

void ObjectSeeThrough::Watch(TriggerEventLauncher& trigger, bool& isInside)
{
    const auto setTo = [&isInside](bool value) {
        return [&isInside, value](Ref<SceneObject>, Ref<Collider> other) {
            if (PlayerTriggerZone::IsPlayer(*other))
                isInside = value;
        };
    };
    trigger.OnTriggerEnterEvent.Subscribe(this, setTo(true));
    trigger.OnTriggerExitEvent.Subscribe(this, setTo(false));
}

void ObjectSeeThrough::Update()
{
    const float nearFade = _playerInTrigger1 ? 0.5f : 1;
    const float target = _playerInTrigger2 ? 0 : nearFade;
    if (Math::Approximately(_currentFade, target))
        return;
    _currentFade = Math::MoveTowards(_currentFade, target, m_FadeSpeed * Time::Delta());
    for (const Ref<Renderer>& renderer : m_Renderers)
        renderer->Overrides.SetFloat("_Fade", _currentFade);
}

} // namespace Pelanor

/*
 * Two view helpers that work per frame. One pushes the scene fog outward by the length of the
 * camera's follow offset. The other turns the enter and exit events of two volumes into two flags,
 * picks a target fade from them, and lets Update ease the current fade there and write it to the
 * renderers.
 */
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
    // An offset of (0, 6, 8) has length 10, so with a multiplier of 1 a start distance of 5 puts
    // the fog's start at 15.
    const float distance = glm::length(m_VirtualCamera->FollowOffset) * m_OffsetMultiplier;
    Rendering::Light.fogStart = m_StartDistance + distance;
    Rendering::Light.fogEnd = m_EndDistance + distance;
}

void ObjectSeeThrough::GetAllRenderers() { m_Renderers = GetComponentsInChildren<Renderer>(); }

void ObjectSeeThrough::Start()
{
    Watch(*m_TriggerStart, true);
    Watch(*m_TriggerMain, false);
}

void ObjectSeeThrough::Watch(TriggerEventLauncher& trigger, bool isOuter)
{
    const auto crossed = [this, isOuter](bool isInside) {
        return [this, isOuter, isInside](Ref<SceneObject>, Ref<Collider> other) {
            if (PlayerTriggerZone::IsPlayer(*other))
                OnPlayerCrossed(isOuter, isInside);
        };
    };
    trigger.OnTriggerEnterEvent.Subscribe(this, crossed(true));
    trigger.OnTriggerExitEvent.Subscribe(this, crossed(false));
}

void ObjectSeeThrough::OnPlayerCrossed(bool isOuter, bool isInside)
{
    (isOuter ? _playerInTrigger1 : _playerInTrigger2) = isInside;
    // The inner volume wins: crossing the outer one while still inside the inner keeps the target
    // at 0. Otherwise it is 0.5 in the outer volume and 1 outside both.
    if (isOuter)
        _targetFade = _playerInTrigger2 ? 0 : isInside ? 0.5f : 1;
    else
        _targetFade = isInside ? 0 : _playerInTrigger1 ? 0.5f : 1;
}

void ObjectSeeThrough::Update()
{
    if (Math::Approximately(_currentFade, _targetFade))
        return;
    // At a speed of 10, going from 1 to 0.5 takes about 0.05 seconds.
    _currentFade = Math::MoveTowards(_currentFade, _targetFade, m_FadeSpeed * Time::Delta());
    for (const Ref<Renderer>& renderer : m_Renderers)
        renderer->Overrides.SetFloat("_Fade", _currentFade);
}

} // namespace Pelanor

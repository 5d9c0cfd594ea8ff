/*
 * Hands the view to a camera of its own while the player is in the neighbouring zone, and back to
 * the gameplay camera on leaving. It listens to the zone's events between OnEnable and OnDisable.
 */
#include "game/world/structures/CameraFocusZone.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "game/boot/controls/CameraController.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor {

REGISTER(CameraFocusZone, m_FocusCamera);

void CameraFocusZone::OnCreate() { _zone = GetComponent<PlayerTriggerZone>(); }

void CameraFocusZone::OnEnable()
{
    // Looks again in case the zone was not found at creation, since the subscriptions below need
    // it.
    if (!_zone)
        _zone = GetComponent<PlayerTriggerZone>();
    _zone->OnPlayerEnter.Subscribe(this, &CameraFocusZone::OnEntered);
    _zone->OnPlayerExit.Subscribe(this, &CameraFocusZone::OnExited);
}

void CameraFocusZone::OnDisable()
{
    if (_zone) {
        _zone->OnPlayerEnter.Unsubscribe(this, &CameraFocusZone::OnEntered);
        _zone->OnPlayerExit.Unsubscribe(this, &CameraFocusZone::OnExited);
    }
}

void CameraFocusZone::OnEntered(Ref<SceneObject>, Ref<Collider> other)
{
    // The zone raises its event for whatever is not a bot, so the player's tag is checked here as
    // well.
    if (PlayerTriggerZone::IsPlayer(*other) && m_FocusCamera && CameraController::Instance)
        CameraController::Instance->SetActiveCamera(m_FocusCamera);
}

void CameraFocusZone::OnExited(Ref<SceneObject>, Ref<Collider> other)
{
    if (PlayerTriggerZone::IsPlayer(*other) && CameraController::Instance)
        CameraController::Instance->ActiveGameplayCamera();
}

} // namespace Pelanor

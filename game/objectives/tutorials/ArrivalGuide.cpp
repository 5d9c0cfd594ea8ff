/*
 * Points an arrow at a target until the player enters a trigger, and records the arrival in a key
 * so that later starts do nothing. The trigger is live at once while the arrow waits for the
 * gameplay scene, so the arrival can come first.
 */
#include "game/objectives/tutorials/ArrivalGuide.h"

#include "engine/content/Register.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/data/keys/SaveSystemKey.h"
#include "game/objectives/hud/ArrowIndicator.h"
#include "game/world/activators/Activator.h"
#include "game/world/structures/PlayerTriggerZone.h"

namespace Pelanor {

REGISTER(ArrivalGuide, m_Target, m_ArrivalTrigger, m_ArrivedKey);

void ArrivalGuide::Start()
{
    if (m_ArrivedKey->GetValue())
        return;
    m_ArrivalTrigger->OnTriggerEnterEvent.Subscribe(this, &ArrivalGuide::Arrived);
    // The arrow lives in the gameplay scene, which may still be setting up.
    AfterGameplaySceneLoaded(1, {this, [this] {
                                     // The key is read again because the player may have arrived
                                     // during the wait; the arrow would then appear with nothing
                                     // left to hide it.
                                     if (!ArrowIndicator::Instance || m_ArrivedKey->GetValue())
                                         return;
                                     ArrowIndicator::Instance->Show(m_Target);
                                     _guiding = true;
                                 }});
}

void ArrivalGuide::Arrived(Ref<SceneObject>, Ref<Collider> other)
{
    // Other colliders enter the trigger too, and only the player's counts as an arrival.
    if (!other || !PlayerTriggerZone::IsPlayer(*other))
        return;
    m_ArrivedKey->SetValue(true);
    StopGuiding();
}

void ArrivalGuide::StopGuiding()
{
    m_ArrivalTrigger->OnTriggerEnterEvent.UnsubscribeAll(this);
    // Hides the arrow only if this guide showed it, and resets the flag so that it does so once.
    if (std::exchange(_guiding, false) && ArrowIndicator::Instance)
        ArrowIndicator::Instance->Hide();
}

void ArrivalGuide::OnDestroy()
{
    // The trigger may already be gone during teardown, so it is checked here, unlike in
    // StopGuiding.
    if (m_ArrivalTrigger)
        m_ArrivalTrigger->OnTriggerEnterEvent.UnsubscribeAll(this);
    if (_guiding && ArrowIndicator::Instance)
        ArrowIndicator::Instance->Hide();
}

} // namespace Pelanor

/*
 * Scales a panel up when a visitor enters a volume and down when it leaves, ignoring bots.
 * Enabling subscribes to the volume and builds both tweens; disabling drops the subscriptions. The
 * handlers are virtual, so a subclass's override is what the volume's events reach.
 */
#include "game/world/structures/PlayerTriggerBase.h"

#include "engine/content/Register.h"
#include "engine/physics/Collider.h"
#include "framework/utilities/TriggerEventLauncher.h"
#include "game/boot/layers/GameLayerTag.h"

namespace Pelanor {

REGISTER(PlayerTriggerBase, m_Trigger, m_InteractionUI);

void PlayerTriggerBase::Init()
{
    if (m_Trigger) {
        m_Trigger->OnTriggerEnterEvent.Subscribe(this, &PlayerTriggerBase::OnTrigEnter);
        m_Trigger->OnTriggerExitEvent.Subscribe(this, &PlayerTriggerBase::OnTrigExit);
    }
    CreateInteractionUITween();
}

void PlayerTriggerBase::CreateInteractionUITween()
{
    // Init runs on each enabling, so the kept tweens of the last round are killed before new ones
    // replace them.
    _popUpTween.Kill();
    _popDownTween.Kill();
    if (!m_InteractionUI)
        return;
    // The panel starts at scale 0, which is how it stays out of sight; it is not deactivated here.
    m_InteractionUI->SetLocalScale(0);
    _popUpTween = Tween::Scale(m_InteractionUI, 1, 0.25f).SetEase(Ease::OutBack).Keep().Paused();
    _popDownTween = Tween::Scale(m_InteractionUI, 0, 0.25f).SetEase(Ease::InBack).Keep().Paused();
}

void PlayerTriggerBase::OnDisable()
{
    if (!m_Trigger)
        return;
    m_Trigger->OnTriggerEnterEvent.Unsubscribe(this, &PlayerTriggerBase::OnTrigEnter);
    m_Trigger->OnTriggerExitEvent.Unsubscribe(this, &PlayerTriggerBase::OnTrigExit);
}

bool PlayerTriggerBase::IsBot(const Collider& visitor)
{
    return visitor.GetSceneObject()->Tag == GameLayerTag::Instance->BotTag;
}

void PlayerTriggerBase::OnTrigEnter(Ref<SceneObject>, Ref<Collider> other)
{
    if (IsBot(*other))
        return;
    // Both tweens drive the same scale, so the opposite one is stopped before this one restarts.
    if (_popDownTween.IsPlaying())
        _popDownTween.Pause();
    _popUpTween.Restart();
}

void PlayerTriggerBase::OnTrigExit(Ref<SceneObject>, Ref<Collider> other)
{
    if (IsBot(*other))
        return;
    if (_popUpTween.IsPlaying())
        _popUpTween.Pause();
    _popDownTween.Restart();
}

} // namespace Pelanor

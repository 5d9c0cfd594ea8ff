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
    _popTween.Kill();
    if (m_InteractionUI)
        m_InteractionUI->SetLocalScale(0);
}

void PlayerTriggerBase::OnDisable()
{
    if (!m_Trigger)
        return;
    m_Trigger->OnTriggerEnterEvent.Unsubscribe(this, &PlayerTriggerBase::OnTrigEnter);
    m_Trigger->OnTriggerExitEvent.Unsubscribe(this, &PlayerTriggerBase::OnTrigExit);
}

void PlayerTriggerBase::OnTrigEnter(Ref<SceneObject>, Ref<Collider> other) { ScalePanel(*other, 1, Ease::OutBack); }

void PlayerTriggerBase::OnTrigExit(Ref<SceneObject>, Ref<Collider> other) { ScalePanel(*other, 0, Ease::InBack); }

void PlayerTriggerBase::ScalePanel(const Collider& visitor, float to, Ease ease)
{
    if (!m_InteractionUI || visitor.GetSceneObject()->Tag == GameLayerTag::Instance->BotTag)
        return;
    _popTween.Kill();
    _popTween = Tween::Scale(m_InteractionUI, to, 0.25f).SetEase(ease);
}

} // namespace Pelanor

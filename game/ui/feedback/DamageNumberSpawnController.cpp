/*
 * Spawns a floating text on a click of the button beside it, or on a direct call, and anchors it
 * to this object's parent.
 */
#include "game/ui/feedback/DamageNumberSpawnController.h"

#include "engine/content/Register.h"
#include "engine/text/FloatingText.h"
#include "engine/ui/Button.h"

namespace Pelanor {

REGISTER(DamageNumberSpawnController, m_dmPopUpEffect, m_PopupText, m_PopupScale, m_LerpOffsetYvalue, m_Offset,
         m_CenterXInParent, DisableButtonClickSpawnEffect, DmPopUpEffectSpawner);

void DamageNumberSpawnController::Start()
{
    // Set this early, the flag means no button is looked up and no click is ever heard, even if it
    // is cleared later.
    if (DisableButtonClickSpawnEffect)
        return;
    _mButton = GetComponent<Button>();
    _mButton->OnClick.Subscribe(this, [this] {
        if (!DisableButtonClickSpawnEffect)
            DmPopUpEffectSpawner();
    });
}

void DamageNumberSpawnController::DmPopUpEffectSpawner()
{
    const Ref<Transform> parent = GetTransform()->Parent();
    // In the parent's space: a local y of 40 with an offset of -200 starts at -160.
    Vec3 start = GetTransform()->LocalPosition() + Vec3(0, m_Offset, 0);
    if (const Ref<RectTransform> parentRect = RectOf(parent); parentRect && m_CenterXInParent)
        start.x = parentRect->GetRect().Center().x;

    const Ref<FloatingText> popup = m_dmPopUpEffect->Spawn(GetTransform()->Position());
    popup->LeftText = m_PopupText;
    popup->SetScale(m_PopupScale);
    popup->SetRise(m_LerpOffsetYvalue);
    popup->AnchorTo(parent, start);
}

} // namespace Pelanor

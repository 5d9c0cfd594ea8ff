#include "game/ui/popups/NeedLevelPopUI.h"

#include "engine/content/Register.h"
#include "framework/utilities/BillboardFacing.h"
#include "framework/utilities/TriggerEventLauncher.h"

namespace Pelanor {

REGISTER(NeedLevelPopUI, m_PopInDuration, m_Text, m_TriggerEventLauncher);

void NeedLevelPopUI::OnCreate() { _billboardFacing = GetComponent<BillboardFacing>(); }

void NeedLevelPopUI::Start()
{
    SetShown(false);
    m_TriggerEventLauncher->OnTriggerEnterEvent.Subscribe(this, &NeedLevelPopUI::Show);
    m_TriggerEventLauncher->OnTriggerExitEvent.Subscribe(this, &NeedLevelPopUI::Hide);
}

void NeedLevelPopUI::Show()
{
    SetShown(true);
    _popDownTween.Kill();
    _popUpTween.Kill();
    _popUpTween = Tween::Scale(m_Text, 1, m_PopInDuration).From(0).SetEase(Ease::OutBack);
}

void NeedLevelPopUI::Hide()
{
    _popUpTween.Kill();
    _popDownTween.Kill();
    _popDownTween = Tween::Scale(m_Text, 0, 0.2f).SetEase(Ease::InSine).OnComplete(this, [this] { SetShown(false); });
}

void NeedLevelPopUI::SetShown(bool shown)
{
    if (_billboardFacing)
        _billboardFacing->SetEnabled(shown);
    m_Text->SetObjectActive(shown);
}

} // namespace Pelanor

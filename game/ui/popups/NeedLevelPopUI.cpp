/*
 * Scales a label up when its trigger is entered and down when it is left. Start builds both tweens
 * once, paused, and Show and Hide each restart one after pausing the other, so the two do not
 * drive the scale together.
 */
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
    // Kept, so that it can be restarted after it has finished.
    _popUpTween = Tween::Scale(m_Text, 1, m_PopInDuration).SetEase(Ease::OutBack).Keep().Paused();
    _popDownTween = Tween::Scale(m_Text, 0, 0.2f)
                        .SetEase(Ease::InSine)
                        .OnComplete(this, [this] { SetShown(false); })
                        .Keep()
                        .Paused();
}

void NeedLevelPopUI::Show()
{
    if (_billboardFacing)
        _billboardFacing->SetEnabled(true);
    m_Text->SetLocalScale(0);
    m_Text->SetObjectActive(true);
    // Left running, its end would switch off the label just shown.
    if (_popDownTween.IsPlaying())
        _popDownTween.Pause();
    _popUpTween.Restart();
}

void NeedLevelPopUI::Hide()
{
    if (_popUpTween.IsPlaying())
        _popUpTween.Pause();
    // The label stays active until this ends and calls SetShown(false).
    _popDownTween.Restart();
}

void NeedLevelPopUI::SetShown(bool shown)
{
    if (_billboardFacing)
        _billboardFacing->SetEnabled(shown);
    m_Text->SetObjectActive(shown);
}

} // namespace Pelanor

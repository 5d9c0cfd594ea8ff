/*
 * Blinks a hint text while its panel is up and lets input pass to what lies beneath. BeforeShow
 * starts an endless fade loop, which runs until StopTutorialAnimation kills it and hides the
 * panel.
 */
#include "game/objectives/tutorials/LevelStartTutorialUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

namespace Pelanor {

REGISTER(LevelStartTutorialUI, m_TutorialText, m_DragTextOpacity, m_DragTextBlinkDuration);

void LevelStartTutorialUI::BeforeShow()
{
    const float half = m_DragTextBlinkDuration / 2;
    // The loop ends at the upper opacity, so starting there lets it repeat without a jump.
    m_TutorialText->SetAlpha(m_DragTextOpacity.y);
    // A loop left from an earlier show would outlive StopTutorialAnimation and keep blinking the hint.
    _touchTutorial.Kill();
    _touchTutorial = Sequence::Create(this)
                         .Append(Tween::Fade(m_TutorialText, m_DragTextOpacity.x, half))
                         .Append(Tween::Fade(m_TutorialText, m_DragTextOpacity.y, half).SetEase(Ease::OutExpo))
                         .SetEase(Ease::InExpo)
                         .SetLoops(Forever);
}

void LevelStartTutorialUI::AfterShow()
{
    UIPanel::AfterShow();
    m_Panel->BlocksRaycasts = false;
    m_Panel->Interactable = false;
}

void LevelStartTutorialUI::StopTutorialAnimation()
{
    _touchTutorial.Kill();
    PlayHide();
}

} // namespace Pelanor

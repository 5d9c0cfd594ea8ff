/*
 * Switches a quest row between its running and its ready look and marks the tracked one. Deriving
 * rows supply the background image and decide when to call.
 */
#include "game/objectives/hud/QuestRowUI.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace Pelanor {

REGISTER(QuestRowUI, m_Title, m_ProgressText, m_ProgressSlider, m_ActiveIndicatorImage, m_CompleteState, m_InfoImage,
         m_CompleteSprite, m_InProgressSprite, m_CompleteColor, m_InProgressColor);

// The two looks exclude each other: every part is set on each call, so a row can go back from
// ready to running.
void QuestRowUI::ShowLook(Image& background, bool ready)
{
    background.SetSprite(ready ? m_CompleteSprite : m_InProgressSprite);
    background.SetColor(ready ? m_CompleteColor : m_InProgressColor);
    m_CompleteState->SetActive(ready);
    m_InfoImage->SetActive(!ready);
    m_Title->SetObjectActive(!ready);
    m_ProgressText->SetObjectActive(!ready);
    m_ProgressSlider->SetObjectActive(!ready);
}

void QuestRowUI::SetTracked(bool tracked)
{
    // A row may come without this marker.
    if (m_ActiveIndicatorImage)
        m_ActiveIndicatorImage->SetActive(tracked);
}

} // namespace Pelanor

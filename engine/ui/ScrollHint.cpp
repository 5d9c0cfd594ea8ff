/*
 * Each late update works out how much content lies below the viewport and switches the hint only
 * when that answer changes.
 */
#include "engine/ui/ScrollHint.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

REGISTER(ScrollHint, m_ScrollView, m_Hint);

bool ScrollHint::HasMoreBelow(float contentHeight, float viewportHeight, float verticalPosition)
{
    // A pixel or two of rounding is not a row.
    constexpr float Slack = 2;
    const float hidden = contentHeight - viewportHeight;
    // With 1000 of content in a viewport of 400, position 0.5 leaves 300 below; position 0.003
    // leaves 1.8, which is within the slack.
    return hidden > Slack && verticalPosition * hidden > Slack;
}

void ScrollHint::LateUpdate()
{
    const Ref<RectTransform> viewport = m_ScrollView->Viewport();
    const bool more =
        m_ScrollView->Content && viewport &&
        HasMoreBelow(m_ScrollView->Content->Height(), viewport->Height(), m_ScrollView->VerticalPosition());
    if (m_Hint->IsActiveSelf() != more)
        m_Hint->SetActive(more);
}

} // namespace Engine

#include "game/objectives/tutorials/HandUIIndicator.h"

#include "engine/content/Register.h"

namespace Pelanor {

REGISTER(HandUIIndicator, m_HandParentRectTransform, m_Hands, m_ActiveCheck);

void HandUIIndicator::ShowHand(HandPosition handPosition, bool hideHand)
{
    if (m_ActiveCheck && std::exchange(_isActive, true))
        return;
    for (const VisualState& state : m_Hands)
        state.Hand->SetActive(!hideHand && state.HandPosition == handPosition);
    PlayShow();
}

void HandUIIndicator::SetHandLocalPosition(Vec2 position)
{
    m_HandParentRectTransform->SetLocalPosition({position, 0});
}

void HandUIIndicator::InstantHideUI()
{
    AfterHide();
    InstantHide();
}

void HandUIIndicator::AfterHide()
{
    for (const VisualState& state : m_Hands)
        state.Hand->SetActive(false);
    _isActive = false;
    OnHandHideComplete.Raise();
}

} // namespace Pelanor

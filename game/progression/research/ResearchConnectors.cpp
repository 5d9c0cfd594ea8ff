/*
 * Chooses and colours the line pieces around a research node. The layout function turns the places
 * of two nodes in neighbouring rows into a connector type, and the handler shows the pieces of
 * that type. HideAll has to come before each fresh round of Show calls, because the handler
 * remembers whether an incoming link was complete.
 */
#include "game/progression/research/ResearchConnectors.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

namespace Pelanor {

REGISTER(ResearchNodeConnectorShape, m_Type, m_Images);
REGISTER(ResearchNodeConnectorHandler, m_Shapes, m_CompleteColor, m_IncompleteColor);

bool ResearchConnectorLayout::TryGetConnectorType(int lowerIndex, int lowerCount, int upperIndex, int upperCount,
                                                  ResearchConnectorType& type)
{
    using enum ResearchConnectorType;
    // The upper node's place minus the lower one's, in slot widths, with each row centred.
    const float offset = ((lowerCount - 1) / 2.0f - static_cast<float>(lowerIndex)) +
                         (static_cast<float>(upperIndex) - (upperCount - 1) / 2.0f);
    const float distance = std::abs(offset);
    // Lower node 0 of 1 and upper node 1 of 2 give 0 + 0.5, so RightShort; lower 0 of 3 and upper
    // 0 of 1 give 1 + 0, so RightLong. Beyond one slot, type is left unchanged.
    if (Math::Approximately(distance, 0))
        type = Center;
    else if (Math::Approximately(distance, 0.5f))
        type = offset >= 0 ? RightShort : LeftShort;
    else if (Math::Approximately(distance, 1))
        type = offset >= 0 ? RightLong : LeftLong;
    else
        return false;
    return true;
}

void ResearchNodeConnectorShape::Show(Color color)
{
    SetObjectActive(true);
    for (const Ref<Image>& image : m_Images)
        image->SetColor(color);
}

void ResearchNodeConnectorHandler::HideAll()
{
    _incomingComplete = false;
    for (const Ref<ResearchNodeConnectorShape>& shape : m_Shapes)
        shape->Hide();
}

void ResearchNodeConnectorHandler::Show(ResearchConnectorType type, bool requirementComplete)
{
    if (type != ResearchConnectorType::BottomLink && requirementComplete)
        _incomingComplete = true;
    for (const Ref<ResearchNodeConnectorShape>& shape : m_Shapes) {
        // All incoming links share the entry stub, so any one of them lights it.
        const bool isEntry = shape->Type() == ResearchConnectorType::TopLink;
        const bool isLit = isEntry ? _incomingComplete : requirementComplete;
        // A stub that is already visible is recoloured by later links. Show(TopLink, false)
        // followed by Show(Center, true) turns it from incomplete to complete, and a further
        // incomplete link does not dim it.
        const bool recolourEntry =
            type != ResearchConnectorType::BottomLink && isEntry && shape->GetSceneObject()->IsActiveSelf();
        if (shape->Type() == type || recolourEntry)
            shape->Show(isLit ? m_CompleteColor : m_IncompleteColor);
    }
}

} // namespace Pelanor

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
    constexpr std::array byOffset{LeftLong, LeftShort, Center, RightShort, RightLong};
    // The upper node's place minus the lower one's, counted in half slots, is a whole number: no rounding to allow for.
    const int halfSlots = (2 * upperIndex - upperCount) - (2 * lowerIndex - lowerCount);
    if (std::abs(halfSlots) > 2)
        return false;
    type = byOffset[halfSlots + 2];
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
        const bool recolourEntry =
            type != ResearchConnectorType::BottomLink && isEntry && shape->GetSceneObject()->IsActiveSelf();
        if (shape->Type() == type || recolourEntry)
            shape->Show(isLit ? m_CompleteColor : m_IncompleteColor);
    }
}

} // namespace Pelanor

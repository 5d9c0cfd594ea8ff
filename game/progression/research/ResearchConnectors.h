#pragma once

#include "game/Prelude.h"

namespace Engine {
class Image;
}

namespace Pelanor {

ENGINE_ENUM(ResearchConnectorType, LeftShort = 0, RightShort = 1, Center = 2, LeftLong = 3, RightLong = 4, TopLink = 5,
            BottomLink = 6);

namespace ResearchConnectorLayout {

/// The horizontal piece that joins two nodes of centred rows; false if they are more than a slot apart.
bool TryGetConnectorType(int lowerIndex, int lowerCount, int upperIndex, int upperCount, ResearchConnectorType& type);

} // namespace ResearchConnectorLayout

/// One piece of line around a node.
class ResearchNodeConnectorShape : public Component {
    ENGINE_TYPE(ResearchNodeConnectorShape, Component)

public:
    ResearchConnectorType Type() const { return m_Type; }
    void Show(Color color);
    void Hide() { SetObjectActive(false); }

private:
    ResearchConnectorType m_Type = ResearchConnectorType::Center;
    std::vector<Ref<Image>> m_Images;
};

/// The lines of one node, lit where the research that they come from is complete.
class ResearchNodeConnectorHandler : public Component {
    ENGINE_TYPE(ResearchNodeConnectorHandler, Component)

public:
    void HideAll();
    void Show(ResearchConnectorType type, bool requirementComplete);

private:
    std::vector<Ref<ResearchNodeConnectorShape>> m_Shapes;
    Color m_CompleteColor{1, 0.75f, 0.1f, 1};
    Color m_IncompleteColor{0.2f, 0.2f, 0.2f, 1};
    bool _incomingComplete = false;
};

} // namespace Pelanor

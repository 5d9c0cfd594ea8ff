#pragma once

#include "game/data/chance/RarityTable.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pelanor {

/// One rarity and its chance, in a chest's list of odds.
class ProbabilityItemUI : public Component {
    ENGINE_TYPE(ProbabilityItemUI, Component)

public:
    void Init(const RarityData& row);

private:
    Ref<Text> m_ItemName, m_ItemProbabilityValue;
    Ref<Image> m_ItemBg;
};

} // namespace Pelanor

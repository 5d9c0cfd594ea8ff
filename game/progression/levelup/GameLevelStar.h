#pragma once

#include "game/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Pelanor {

/// A row of stars, coloured up to a level.
class GameLevelStar : public Component {
    ENGINE_TYPE(GameLevelStar, Component)

public:
    /// Index 0 colours one star.
    virtual void SetStars(int levelIndex);

protected:
    std::vector<Ref<Image>> m_Stars;
    Color m_CompleteColor;
    Color m_IncompleteColor;
};

} // namespace Pelanor

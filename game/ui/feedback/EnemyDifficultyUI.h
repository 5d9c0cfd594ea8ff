#pragma once

#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

class EnemyDifficultyFinder;

/// Says, in a word and a colour, how the enemy above it compares with the crab.
class EnemyDifficultyUI : public Component {
    ENGINE_TYPE(EnemyDifficultyUI, Component)

public:
    void UpdateDifficultLabel();

private:
    void OnCreate() override;
    void Start() override;

    Ref<Text> m_EnemyDifficultyText;
    Color m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor;

    OptionalRef<EnemyDifficultyFinder> _enemyDifficultyFinder;
};

} // namespace Pelanor

#pragma once

#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Pelanor {

class EnemyDifficultyFinder;

/// Says, in a word and a colour, how the enemy above it compares with the crab. Where the words of creatures that
/// stand close together would cover one another, the ones higher on the screen rise clear of those below; a word that
/// would lie under the HUD fades out instead.
class EnemyDifficultyUI : public Component {
    ENGINE_TYPE(EnemyDifficultyUI, Component)

public:
    void UpdateDifficultLabel();

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Once a frame, for every label shown.
    static void LiftCoveredLabels();

    Ref<Text> m_EnemyDifficultyText;
    OptionalRef<CanvasGroup> m_Fade;
    Color m_EasyColor, m_NormalColor, m_HardColor, m_ImpossibleColor;

    Ref<EnemyDifficultyFinder> _enemyDifficultyFinder;
    /// Where it stands when nothing covers it.
    Vec3 _restingLocalPosition{0};
    /// How far it has risen, in world units along the camera's up.
    float _lift = 0;
    float _alpha = 1;

    static inline std::vector<EnemyDifficultyUI*> s_Enabled;
    static inline int s_LiftedFrame = -1;
};

} // namespace Pelanor

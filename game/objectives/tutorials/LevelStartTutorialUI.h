#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Pelanor {

/// The blinking hint that asks for a drag. Touches pass through it.
class LevelStartTutorialUI : public UIPanel {
    ENGINE_TYPE(LevelStartTutorialUI, UIPanel)

public:
    void StopTutorialAnimation();

private:
    void BeforeShow() override;
    void AfterShow() override;

    Ref<Text> m_TutorialText;
    /// The lowest and the highest.
    Vec2 m_DragTextOpacity{0.3f, 1};
    float m_DragTextBlinkDuration = 1;

    Sequence _touchTutorial;
};

} // namespace Pelanor

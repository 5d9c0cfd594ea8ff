#pragma once

#include "game/Prelude.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

/// What the rows of the quest list share: a title with its progress, which gives way to a ready look.
class QuestRowUI : public Component {
    ENGINE_TYPE(QuestRowUI, Component)

protected:
    void ShowLook(Image& background, bool ready);
    void SetTracked(bool tracked);

    Ref<Text> m_Title;
    Ref<Text> m_ProgressText;
    Ref<Slider> m_ProgressSlider;

private:
    OptionalRef<SceneObject> m_ActiveIndicatorImage;
    Ref<SceneObject> m_CompleteState;
    Ref<SceneObject> m_InfoImage;
    Ref<Sprite> m_CompleteSprite, m_InProgressSprite;
    Color m_CompleteColor{0, 1, 0, 1};
    Color m_InProgressColor{1, 1, 1, 1};
};

} // namespace Pelanor

/*
 * Declares a HUD row that stands for one side quest. Init takes the quest together with the
 * callback for the main button; the row keeps a field for both, and holding a quest is what makes
 * it count as active. The private methods split the work between the row's look, its progress, and
 * the handling of status changes and clicks.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

namespace Data {
class BaseSideQuest;
} // namespace Data
using Data::BaseSideQuest;

namespace UI {

/// A side quest's row. It frees itself when the quest is completed.
class SideQuestItemUI : public Component {
    ENGINE_TYPE(SideQuestItemUI, Component)

public:
    void Init(Ref<BaseSideQuest> quest, Callback<Ref<BaseSideQuest>> onMainButtonClicked);
    // Activity is not a flag of its own: it follows from _sideQuest, so emptying that reference
    // turns the row inactive.
    bool IsActive() const { return static_cast<bool>(_sideQuest); }
    Ref<Button> SideQuestButton() const { return m_SideQuestButton; }

private:
    void Update() override;
    void OnDestroy() override;
    void ShowLook(bool ready);
    void Refresh();
    void RefreshProgress();
    void OnStatusChanged();
    void OnClicked();
    void Unsubscribe();
    void Free();

    Ref<Button> m_SideQuestButton;
    Ref<Image> m_SideQuestButtonImage;
    Ref<Sprite> m_InProgressSprite, m_CompleteSprite;
    Color m_InProgressColor{1, 1, 1, 1};
    Color m_CompleteColor{0, 1, 0, 1};

    Ref<Image> m_SideQuestIconImage;
    Ref<Text> m_Title;
    Ref<Text> m_SubTitle;
    Ref<Text> m_ProgressText;
    Ref<Slider> m_ProgressSlider;
    Ref<SceneObject> m_InfoImage;
    Ref<SceneObject> m_CompleteState;
    OptionalRef<SceneObject> m_ActiveIndicatorImage;

    Ref<RectTransform> m_SubTitleRect;
    /// With a progress bar, and without one.
    Vec2 m_SubTitleRectInitialSize{0}, m_SubTitleRectInitialPos{0};
    Vec2 m_SubTitleRectExpandSize{0}, m_SubTitleRectExpandPos{0};

    Ref<BaseSideQuest> _sideQuest;
    Callback<Ref<BaseSideQuest>> _onMainButtonClicked;
};

} // namespace UI

using UI::SideQuestItemUI;

} // namespace Pelanor

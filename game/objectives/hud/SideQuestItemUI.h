#pragma once

#include "game/objectives/hud/QuestRowUI.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Pelanor {

class BaseSideQuest;

/// A side quest's row. It frees itself when the quest is completed.
class SideQuestItemUI : public QuestRowUI {
    ENGINE_TYPE(SideQuestItemUI, QuestRowUI)

public:
    void Init(Ref<BaseSideQuest> quest, Callback<Ref<BaseSideQuest>> onMainButtonClicked);
    bool IsActive() const { return static_cast<bool>(_sideQuest); }
    Ref<Button> SideQuestButton() const { return m_SideQuestButton; }

private:
    void Update() override;
    void Refresh();
    void RefreshProgress();
    void OnStatusChanged();
    void OnClicked();
    void Free();

    Ref<Button> m_SideQuestButton;
    Ref<Image> m_SideQuestButtonImage;
    Ref<Image> m_SideQuestIconImage;
    Ref<Text> m_SubTitle;
    Ref<RectTransform> m_SubTitleRect;
    /// With a progress bar, and without one.
    Vec2 m_SubTitleRectInitialSize{0}, m_SubTitleRectInitialPos{0};
    Vec2 m_SubTitleRectExpandSize{0}, m_SubTitleRectExpandPos{0};

    Ref<BaseSideQuest> _sideQuest;
    Callback<Ref<BaseSideQuest>> _onMainButtonClicked;
};

} // namespace Pelanor

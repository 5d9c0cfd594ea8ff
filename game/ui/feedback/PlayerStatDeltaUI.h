#pragma once

#include "framework/ui/UIPanel.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class LayoutGroup;
class SizeFitter;
class Sprite;
class Text;
} // namespace Engine

namespace Pelanor {

/// Shows by how much the overall stat score changed, and counts to the new one.
class PlayerStatDeltaUI : public UIPanel {
    ENGINE_TYPE(PlayerStatDeltaUI, UIPanel)

public:
    void ShowStatDeltaUI(int previousScore, int currentScore);

private:
    void AfterHide() override { _sequence.Kill(); }
    Routine FitToScore();

    Ref<RectTransform> m_Parent;
    Ref<CanvasGroup> m_ParentCanvasGroup;
    Ref<LayoutGroup> m_ParentLayoutGroup, m_TotalStatLayoutGroup;
    Ref<Text> m_StatText;
    Ref<SizeFitter> m_StatTextContentSizeFitter;
    Ref<Text> m_DeltaText;
    Ref<Image> m_ArrowImage;
    Ref<Sprite> m_ArrowGreen, m_ArrowRed;

    Sequence _sequence;
};

/// Watches the overall stat score. A level-up has a screen of its own, so its change waits for the next one.
class PlayerStatDeltaController : public Component {
    ENGINE_TYPE(PlayerStatDeltaController, Component)

public:
    static inline Ref<PlayerStatDeltaController> Instance;

    void ShowStatDeltaUI();

private:
    void OnCreate() override { Instance = this; }
    void Start() override;

    Ref<PlayerStatDeltaUI> m_PlayerStatDeltaUI;

    int _previousStatScore = 0;
};

} // namespace Pelanor

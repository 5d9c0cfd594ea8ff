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
    void PlaceClearOfScreens();

    Ref<RectTransform> m_Parent;
    Ref<CanvasGroup> m_ParentCanvasGroup;
    Ref<LayoutGroup> m_ParentLayoutGroup, m_TotalStatLayoutGroup;
    Ref<Text> m_StatText;
    Ref<SizeFitter> m_StatTextContentSizeFitter;
    Ref<Text> m_DeltaText;
    Ref<Image> m_ArrowImage;
    Ref<Sprite> m_ArrowGreen, m_ArrowRed;

    Sequence _sequence;

    struct Place {
        Vec2 anchorMin, anchorMax, position;
    };
    std::optional<Place> _restingPlace;
};

/// Watches the overall stat score. A level-up has a screen of its own, so its change waits for the next one.
class PlayerStatDeltaController : public Component {
    ENGINE_TYPE(PlayerStatDeltaController, Component)

public:
    static inline Ref<PlayerStatDeltaController> Instance;

    void ShowStatDeltaUI();
    /// A screen that shows the stats itself holds the score back; what changed meanwhile plays as one change once the
    /// last holder lets go.
    void Hold();
    void Release();
    bool IsHeld() const { return _holds > 0; }

private:
    void OnCreate() override { Instance = this; }
    void Start() override;

    Ref<PlayerStatDeltaUI> m_PlayerStatDeltaUI;

    int _previousStatScore = 0;
    int _holds = 0;
};

} // namespace Pelanor

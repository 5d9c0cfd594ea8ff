#pragma once

#include "engine/scene/SceneInstance.h"
#include "game/objectives/tutorials/HandUIIndicator.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Pelanor {

namespace UI {

ENGINE_ENUM(TargetSpace, WorldSpace = 0, ScreenOverlay = 1);

/// The overlay of every tutorial: a hand on a control or on something in the world, over a dimmed screen if asked.
/// `PlayHide` ends a step.
class WorldUITutorialHandler : public UIPanel {
    ENGINE_TYPE(WorldUITutorialHandler, UIPanel)

public:
    static inline SceneInstance<WorldUITutorialHandler> Instance;

    /// While the screen is dimmed, only the target can be tapped.
    void RequestTutorialAt(Ref<Transform> worldTarget, Action onTutorialShowComplete = {},
                           Action onTutorialHideComplete = {}, TargetSpace targetSpace = TargetSpace::ScreenOverlay,
                           bool followHand = true, HandPosition handPosition = HandPosition::Up, bool hideHand = false,
                           bool showDimScreen = true);
    /// These move the hand on while the overlay stays.
    void SetTutorialPositionFromScreenSpace(Ref<Transform> uiTransform);
    void SetTutorialPositionFromWorldSpace(Ref<Transform> position);
    /// What the hand is on; none while the overlay is hidden.
    Ref<Transform> Target() const { return IsVisible() ? _worldTarget : nullptr; }

    /// Swallows every touch until the next step has appeared.
    void BlockUIInteractionTillNextTutorial();
    void UnBlockUIInteraction();
    bool IsUiBlocked() const { return _isUiBlocked; }
    /// False where there is no overlay.
    static bool IsBlocking() { return Instance && Instance->_isUiBlocked; }

private:
    void OnCreate() override;
    void LateUpdate() override;
    void BeforeHide() override;
    void AfterShow() override;
    void AfterHide() override;
    void PlaceHand();
    bool IsTargetCovered() const;
    void SetPointing(bool pointing);

    Ref<RectTransform> m_HandParentRectTransform;
    Ref<HandUIIndicator> m_HandUIIndicator;
    Ref<Image> m_DimScreenImage;
    Ref<RectTransform> m_InvisibleBlockingUI;
    /// Holds the dim and the hand, which step aside while another screen covers the target.
    Ref<CanvasGroup> m_Pointing;

    Ref<RectTransform> _canvasRectTransform;
    Ref<Transform> _worldTarget;
    TargetSpace _targetSpace = TargetSpace::WorldSpace;
    HandPosition _handPosition = HandPosition::Left;
    bool _show = false;
    bool _followHand = true;
    /// How long a hand that does not follow is still placed, while layouts settle.
    float _stopFollowAfterXSeconds = 0.04f;
    float _currentTime = 0;
    bool _isUiBlocked = false;

public:
    /// Each request replaces both.
    Action OnTutorialShowComplete;
    Action OnTutorialHideComplete;
};

} // namespace UI

using UI::TargetSpace;
using UI::WorldUITutorialHandler;

} // namespace Pelanor

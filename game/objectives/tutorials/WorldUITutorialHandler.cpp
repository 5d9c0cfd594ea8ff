#include "game/objectives/tutorials/WorldUITutorialHandler.h"

#include "engine/content/Register.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/boot/controls/JoystickController.h"
#include "game/objectives/tutorials/TutorialSpotlight.h"

namespace Pelanor::UI {

namespace {

/// A control's rectangle, or a thumb's room around anything else.
Rect ScreenAreaOf(Ref<Transform> target, TargetSpace space)
{
    const Ref<RectTransform> rect = RectOf(target);
    if (rect && rect->Width() > 0 && rect->Height() > 0 && rect->GetCanvas())
        return rect->ScreenRect();
    const bool onCanvas = space == TargetSpace::ScreenOverlay && rect && rect->GetCanvas();
    const Vec2 center = onCanvas ? rect->ScreenCenter() : Vec2(Camera::Main()->WorldToScreenPoint(target->Position()));
    const float side = static_cast<float>(Screen::Width()) * 0.2f;
    return {center.x - side / 2, center.y - side / 2, side, side};
}

/// Where the hand points: a control's own position as its canvas shows it, anything else as the main camera sees it.
/// The camera is asked each time, as each chapter brings its own.
Vec2 ScreenPointOf(Ref<Transform> target, TargetSpace space, HandPosition side)
{
    const Ref<RectTransform> rect = space == TargetSpace::ScreenOverlay ? RectOf(target) : nullptr;
    // A hand from the left on a wide control, as a row, lands on its near end, where the icon sits: on the middle it
    // would lie over the words, which fill the rest. The whole control stays lit and tappable.
    if (const Rect local = rect ? rect->GetRect() : Rect{};
        side == HandPosition::Left && rect && rect->GetCanvas() && local.width > local.height && local.height > 0)
        return rect->LocalToScreen({local.x + local.height / 2, local.Center().y});
    // A camera canvas without its camera is drawn as an overlay, so it is read as one.
    if (const Ref<Canvas> canvas = rect ? rect->GetCanvas() : nullptr)
        return canvas->WorldToScreen(rect->Position());
    return Vec2(Camera::Main()->WorldToScreenPoint(target->Position()));
}

} // namespace

REGISTER(WorldUITutorialHandler, m_HandParentRectTransform, m_HandUIIndicator, m_DimScreenImage, m_InvisibleBlockingUI,
         m_Pointing);

void WorldUITutorialHandler::OnCreate()
{
    UIPanel::OnCreate();
    if (Instance && Instance != this)
        return Destroy(GetSceneObject());
    Instance = this;
    _canvasRectTransform = RectOf(m_Canvas->GetTransform());
    m_HandUIIndicator->TakesTurns = false;
}

void WorldUITutorialHandler::RequestTutorialAt(Ref<Transform> worldTarget, Action onTutorialShowComplete,
                                               Action onTutorialHideComplete, TargetSpace targetSpace, bool followHand,
                                               HandPosition handPosition, bool hideHand, bool showDimScreen)
{
    m_DimScreenImage->SetEnabled(showDimScreen);
    if (showDimScreen)
        BlockUIInteractionTillNextTutorial();
    else
        UnBlockUIInteraction();
    m_HandUIIndicator->AllowNewHand();
    m_HandUIIndicator->ShowHand(handPosition, hideHand);
    _handPosition = handPosition;
    _followHand = followHand;
    _currentTime = 0;
    OnTutorialShowComplete = onTutorialShowComplete;
    OnTutorialHideComplete = onTutorialHideComplete;

    if (worldTarget) {
        PlayShow();
        if (showDimScreen && JoystickController::Instance)
            JoystickController::Instance->DisableJoyStick();
        _targetSpace = targetSpace;
        _worldTarget = worldTarget;
        _show = true;
        SetPointing(true);
        // At once, so that the show does not start from where the last step pointed.
        PlaceHand();
    }
}

void WorldUITutorialHandler::SetTutorialPositionFromScreenSpace(Ref<Transform> uiTransform)
{
    _targetSpace = TargetSpace::ScreenOverlay;
    _worldTarget = uiTransform;
    if (RectOf(uiTransform))
        PlaceHand();
}

void WorldUITutorialHandler::SetTutorialPositionFromWorldSpace(Ref<Transform> position)
{
    // Without a rectangle, a target on the overlay's side is placed from the camera, as one in the world is.
    _targetSpace = TargetSpace::ScreenOverlay;
    _worldTarget = position;
    PlaceHand();
}

void WorldUITutorialHandler::BlockUIInteractionTillNextTutorial()
{
    _isUiBlocked = true;
    m_InvisibleBlockingUI->SetObjectActive(true);
    if (JoystickController::Instance)
        JoystickController::Instance->InvalidateCurrentMouseDownState();
}

void WorldUITutorialHandler::UnBlockUIInteraction()
{
    _isUiBlocked = false;
    m_InvisibleBlockingUI->SetObjectActive(false);
}

void WorldUITutorialHandler::LateUpdate()
{
    if (!_show)
        return;
    // A dimmed screen over a target that is gone would hold the player for good.
    if (!_worldTarget) {
        PlayHide();
        return;
    }
    if (_followHand || _currentTime < _stopFollowAfterXSeconds) {
        _currentTime += Time::Delta();
        PlaceHand();
    }
    if (!_isUiBlocked)
        SetPointing(!IsTargetCovered());
}

void WorldUITutorialHandler::PlaceHand()
{
    if (!_worldTarget)
        return;
    if (const auto local =
            _canvasRectTransform->ScreenToLocal(ScreenPointOf(_worldTarget, _targetSpace, _handPosition))) {
        m_HandParentRectTransform->SetLocalPosition({*local, 0});
        // A button on the right of a screen, as a list row's, has balances or a title over it and room only out
        // towards the edge; one in the middle, as the bottom bar's, has room on its left. A button over something in
        // the world has its icon on the left and its count or price on the right, which a hand from the right would
        // cover wherever it stands.
        m_HandUIIndicator->LeanRight(_targetSpace == TargetSpace::ScreenOverlay &&
                                     local->x > _canvasRectTransform->Size().x * 0.05f);
    }
    if (const auto spotlight = m_DimScreenImage->GetComponent<TutorialSpotlight>())
        spotlight->OpenAround(ScreenAreaOf(_worldTarget, _targetSpace));
}

/// A level-up or a death can put another screen over the target; that screen must stay usable. A target that has
/// left the screen, as a button in the world does when the crab walks off, cannot be tapped, so the dim would hold the
/// player for good: it steps aside until the target is back in sight.
bool WorldUITutorialHandler::IsTargetCovered() const
{
    if (!_worldTarget->GetSceneObject()->IsActiveInHierarchy())
        return true;
    const Vec2 centre = ScreenAreaOf(_worldTarget, _targetSpace).Center();
    const Rect view{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (!view.Contains(centre))
        return true;
    const Ref<SceneObject> top = Pointer::Raycast(centre);
    const Ref<UIPanel> screen = top ? top->GetComponentInParent<UIPanel>() : nullptr;
    return screen && screen != this && !_worldTarget->IsChildOf(screen->GetTransform());
}

void WorldUITutorialHandler::SetPointing(bool pointing)
{
    m_Pointing->SetAlpha(pointing ? 1 : 0);
    m_Pointing->BlocksRaycasts = pointing;
}

void WorldUITutorialHandler::BeforeHide()
{
    // A show that is cut short never gets to lower the blocker that it raised.
    if (_show && IsAnimating())
        UnBlockUIInteraction();
    // Nothing to place, and nothing to uncover, until the next request: left set, a target that goes after the hide
    // would ask for another hide every frame.
    _show = false;
}

void WorldUITutorialHandler::AfterShow()
{
    UIPanel::AfterShow();
    UnBlockUIInteraction();
    OnTutorialShowComplete();
}

void WorldUITutorialHandler::AfterHide()
{
    UIPanel::AfterHide();
    if (JoystickController::Instance)
        JoystickController::Instance->EnableJoyStick();
    m_HandUIIndicator->PlayHide();
    _followHand = true;
    // Once: a later hide without a new request would otherwise run an earlier step's ending again.
    std::exchange(OnTutorialHideComplete, {})();
}

} // namespace Pelanor::UI

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/IUIView.h"

namespace Kestra {
namespace UI {

ENGINE_ENUM(SlideDirection, Left = 0, Right = 1, Top = 2, Bottom = 3);

/// The base of every screen and popup. It starts hidden, and pops, slides or fades in and out in unscaled time, with
/// a backdrop if it has one. A screen that overrides `OnCreate`, `Start` or `OnDestroy` calls the base first.
class UIPanel : public Component, public IUIView {
    ENGINE_TYPE(UIPanel, Component)

public:
    UIViewId Id() const final { return m_Id; }
    bool IsFullFocusUI() const final { return m_IsFullFocusUI; }
    /// From the start of a show to the end of a hide.
    bool IsVisible() const final;
    Ref<SceneObject> GetSceneObject() const final { return Component::GetSceneObject(); }
    /// Catches a pop without its rectangle at content check, rather than at its first show.
    void Validate(Problems& problems) const final;

protected:
    void OnCreate() override;
    virtual void OnModalClick();
    void Start() override;

public:
    /// Each cuts the other short. The caller may append to the sequence, or wait for it.
    Sequence PlayShow() override;
    Sequence PlayHide() override;
    /// These only switch: they run no hook, stop no sequence, and restore no scale, alpha or position.
    void InstantShow();
    void InstantHide();

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}
    void OnDestroy() override;

public:
    bool IsAnimating() const { return _isAnimating; }
    /// Whether a tap on the backdrop may close it.
    void SetModalAsEnabled(bool enabled) { _isModalEnabled = enabled; }
    /// Whether any full-focus panel is in the middle of its show.
    static bool IsOpeningUI();
    /// Whether a full-focus panel or one over a backdrop is showing, registered under an id or not.
    static bool IsAnyBlockingPanelShown();
    /// The same, for one drawn over what sorts at `sortingOrder`.
    static bool IsAnyBlockingPanelShownOver(int sortingOrder);

protected:
    Ref<Canvas> m_Canvas;
    Ref<CanvasGroup> m_Panel;
    float m_AnimateInDuration = 0.3f;
    float m_AnimateOutDuration = 0.2f;
    float m_ShowDelay = 0;

    bool m_HasModal = false;
    OptionalRef<CanvasGroup> m_ModalCanvasGroup;
    bool m_ModalClickHidesUI = false;
    Ref<Button> _modalButton;

    bool m_UsePopAnimation = false;
    OptionalRef<RectTransform> m_PopRect;

    bool m_UseSlideAnimation = false;
    SlideDirection m_SlideInDirection = SlideDirection::Bottom;
    SlideDirection m_SlideOutDirection = SlideDirection::Bottom;
    Ease m_SlideInEase = Ease::OutCubic;
    Ease m_SlideOutEase = Ease::InCubic;
    /// Without one the whole panel slides.
    OptionalRef<RectTransform> m_SlideRect;

public:
    bool ShowOnStart = false;

protected:
    Ref<RectTransform> PanelRect;

private:
    Vec2 _initialAnchoredPosition{0};
    Vec2 _initialSlideAnchoredPosition{0};

public:
    Event<> OnShowCompletedEvent;
    Event<> OnHideCompletedEvent;

protected:
    bool _isModalEnabled = true;
    bool _isAnimating = false;
    Sequence _currentSeq;

public:
    static inline Event<Ref<UIPanel>> UIOpeningEvent;
    static inline Event<Ref<UIPanel>> UIClosingEvent;

private:
    UIViewId m_Id = UIViewId::None;

protected:
    bool m_IsFullFocusUI = false;

private:
    void BeginSequence();
    Tween Entrance();
    Tween Exit();
    void CompleteShow();
    void CompleteHide();

    Ref<RectTransform> SlidingRect() const { return m_SlideRect ? m_SlideRect : PanelRect; }
    Vec2 RestPosition() const { return m_SlideRect ? _initialSlideAnchoredPosition : _initialAnchoredPosition; }
    Vec2 OffScreenPosition(SlideDirection direction) const;
    Tween SlideTo(Vec2 position, SlideDirection direction, float seconds) const;

    bool HasModal() const { return m_HasModal && m_ModalCanvasGroup; }
    void SetModalShown(bool shown);
};

} // namespace UI

using UI::SlideDirection;
using UI::UIPanel;

} // namespace Kestra

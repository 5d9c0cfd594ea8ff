#pragma once

#include "engine/platform/Input.h"
#include "framework/ui/UIWidget.h"
#include "game/data/rewards/IRewardData.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {
class CardViewBase;
}
using UI::Achievements::CardViewBase;

namespace UI::Achievements {

/// A bubble with a row of reward cards, which a press anywhere else closes.
class SimpleRewardPreviewUI : public Component {
    ENGINE_TYPE(SimpleRewardPreviewUI, Component)

public:
    void Show(const RewardList& rewards, Vec2 screenPosition);
    /// At wherever `place` is once the delay is over.
    void Show(const RewardList& rewards, Ref<Transform> place, float delay);
    virtual void Show(const RewardList& rewards, Vec2 screenPosition, Ref<Sprite>) { Show(rewards, screenPosition); }
    void StopDelayTween();
    void HideRewardWidget();

    /// After every press outside it.
    Event<> OnCompleteHide;

private:
    void OnCreate() override { HideRewardWidget(); }

    void Update() override;
    bool IsPointerInsidePreview() const;
    /// The first finger, or the mouse: the platform gives them as one pointer.
    static Vec2 GetPointerPosition() { return Input::PointerPosition(); }

    Ref<UIWidget> m_Widget;
    Ref<Transform> m_Target;
    Ref<RectTransform> m_RectTransform;
    Ref<CanvasGroup> m_CanvasGroup;
    std::vector<Ref<CardViewBase>> m_Cards;

    Tween _delayTween;
};

} // namespace UI::Achievements

using UI::Achievements::SimpleRewardPreviewUI;

} // namespace Pelanor

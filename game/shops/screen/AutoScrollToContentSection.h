#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Pelanor {

class NavButton;

/// Ties the shop's section buttons to its scroll view: a press glides to the section, and scrolling by hand marks
/// the button of the section in view.
class AutoScrollToContentSection : public Component {
    ENGINE_TYPE(AutoScrollToContentSection, Component)

public:
    void ScrollToIndex(int index);
    void ScrollTo(int index);
    void UpdateSelectedButton();
    void SetSelectedButton(Ref<NavButton> button);
    void Focus(Vec2 point);
    int GetFocusedIndex() const;
    float GetSectionTopY(int index) const;
    bool IsScrollingByButtonClick() const { return _isScrollingByButtonClick; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnScrollValueChanged(Vec2);
    Routine Glide(int index);

    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<RectTransform>> m_Sections;
    std::vector<Ref<NavButton>> m_NavButtons;
    float m_TopOffset = 100;
    float m_ScrollSpeed = 8;

    Ref<NavButton> _selectedButton;
    RoutineHandle _glide;
    bool _isScrollingByButtonClick = false;
};

} // namespace Pelanor

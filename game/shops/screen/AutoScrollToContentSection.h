#pragma once

#include "game/Prelude.h"

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Pelanor {

class NavButton;

namespace UI::Shops {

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
    /// Also keeps the developer markers, when they are on.
    int GetFocusedIndex();
    float GetSectionTopY(int index) const;
    bool IsScrollingByButtonClick() const { return _isScrollingByButtonClick; }
    void SetShowDebugMarkers(bool show);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnScrollValueChanged(Vec2);
    Routine Glide(int index);
    Ref<SceneObject> Marker(Ref<SceneObject> marker, const std::string& label, Color color) const;
    void PlaceMarker(Ref<SceneObject> marker, float point) const;
    void DestroyMarkers();

    Ref<ScrollView> m_ScrollRect;
    std::vector<Ref<RectTransform>> m_Sections;
    std::vector<Ref<NavButton>> m_NavButtons;
    float m_TopOffset = 100;
    float m_ScrollSpeed = 8;
    /// Draws the lines that the choice of section is made by.
    bool m_ShowDebugMarkers = false;

    Ref<NavButton> _selectedButton;
    RoutineHandle _glide;
    bool _isScrollingByButtonClick = false;
    Ref<SceneObject> _currentScrollMarker;
    std::vector<Ref<SceneObject>> _sectionStartMarkers;
};

} // namespace UI::Shops

using UI::Shops::AutoScrollToContentSection;

} // namespace Pelanor

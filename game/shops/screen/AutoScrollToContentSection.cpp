/*
 * Keeps a row of navigation buttons in step with a scrolling list of sections. Scrolling makes
 * GetFocusedIndex work out the current section, and the button with the same index is highlighted;
 * clicking a button highlights it at once and glides the list to its section. While a glide runs,
 * scroll events do not change the highlight. Sections and buttons are paired by index, so both
 * lists must be in the same order. Scroll points are measured upwards from the bottom of the
 * content, and optional debug markers show them on it.
 */
#include "game/shops/screen/AutoScrollToContentSection.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/shops/screen/NavButton.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

namespace Pelanor::UI::Shops {

REGISTER(AutoScrollToContentSection, m_ScrollRect, m_Sections, m_NavButtons, m_TopOffset, m_ScrollSpeed,
         m_ShowDebugMarkers, SetShowDebugMarkers);

void AutoScrollToContentSection::OnCreate()
{
    // The index is captured by value, so each button keeps its own. ScrollToIndex ignores a button
    // that has no section at its index.
    for (int i = 0; i < Count(m_NavButtons); ++i)
        m_NavButtons[i]->OnClick.Subscribe(this, [this, i] {
            AudioManager::ButtonClick();
            ScrollToIndex(i);
        });
    m_ScrollRect->OnValueChanged.Subscribe(this, &AutoScrollToContentSection::OnScrollValueChanged);
}

void AutoScrollToContentSection::OnEnable()
{
    // Every button is reset, not just the remembered one, so none keeps an old highlight before
    // the current section is worked out.
    for (const Ref<NavButton>& button : m_NavButtons)
        button->SetVisualState(NavButton::VisualState::Normal);
    UpdateSelectedButton();
}

void AutoScrollToContentSection::OnDisable() { DestroyMarkers(); }

void AutoScrollToContentSection::SetShowDebugMarkers(bool show)
{
    m_ShowDebugMarkers = show;
    // GetFocusedIndex creates or destroys the markers as it runs, so this call makes the switch
    // take effect without waiting for a scroll.
    UpdateSelectedButton();
}

void AutoScrollToContentSection::OnScrollValueChanged(Vec2)
{
    // Without this check, the buttons of the sections passed during a glide would light up in
    // turn.
    if (!_isScrollingByButtonClick)
        UpdateSelectedButton();
}

void AutoScrollToContentSection::UpdateSelectedButton()
{
    const int index = GetFocusedIndex();
    SetSelectedButton(InRange(m_NavButtons, index) ? m_NavButtons[index] : nullptr);
}

void AutoScrollToContentSection::SetSelectedButton(Ref<NavButton> button)
{
    // The old button is reset before the new one is marked, so selecting the same button again
    // leaves it Current.
    if (_selectedButton)
        _selectedButton->SetVisualState(NavButton::VisualState::Normal);
    if (!button)
        return;
    _selectedButton = button;
    button->SetVisualState(NavButton::VisualState::Current);
}

float AutoScrollToContentSection::GetSectionTopY(int index) const
{
    const Ref<RectTransform> section = m_Sections[index];
    // The pivot decides how much of the height lies above the anchored position. At y -500 with
    // height 400 and pivot 0.5, the top is at -300.
    return section->AnchoredPosition().y + section->SizeDelta().y * (1 - section->Pivot().y);
}

int AutoScrollToContentSection::GetFocusedIndex()
{
    const int count = std::min(Count(m_Sections), Count(m_NavButtons));
    // This answer stands when the last section has already been scrolled past and the loop stops
    // at once. With no sections or no buttons it is -1, and no button is selected.
    int result = count - 1;
    const float content = m_ScrollRect->Content->SizeDelta().y;
    const float view = m_ScrollRect->Viewport()->Height();
    const float d = 0.3f * view;
    // The probe lies 0.3 of a view below the top of the visible part. With content 3000, view 1000
    // and the scroll position at 0.5, it is 3000 - 1000 - 300 = 1700.
    const float current = content - (content - view) * (1 - m_ScrollRect->VerticalPosition()) - d;
    if (!m_ShowDebugMarkers)
        DestroyMarkers();
    else
        PlaceMarker(_currentScrollMarker = Marker(_currentScrollMarker, "CurrentScroll", Color(0, 1, 0, 1)), current);
    // Goes from the last section upwards and keeps the lowest index whose start the probe has not
    // yet dropped below. Hidden sections and those with locked buttons are passed over.
    for (int i = count - 1; i >= 0; --i) {
        if (!m_Sections[i]->GetSceneObject()->IsActiveSelf() || !m_NavButtons[i]->IsUnlocked())
            continue;
        // The selected button gets a tenth more offset, so with a positive m_TopOffset the
        // highlight does not flicker between two neighbours at the boundary.
        const float offset = m_NavButtons[i]->IsSelected() ? m_TopOffset * 1.1f : m_TopOffset;
        // For a section top at -1000, content 3000, d 300 and offset 100, the start is 3000 - 1300
        // - 100 = 1600. A probe at 1700 has not passed it, so this section becomes the result and
        // the search goes on upwards.
        const float start = content - std::abs(GetSectionTopY(i) - d) - offset;
        if (m_ShowDebugMarkers) {
            if (Count(_sectionStartMarkers) <= i)
                _sectionStartMarkers.resize(i + 1);
            std::string label = m_Sections[i]->GetSceneObject()->Name();
            // Removes each "Section", which is 7 characters long, so "GemsSection" is captioned
            // "Gems".
            for (size_t at; (at = label.find("Section")) != std::string::npos;)
                label.erase(at, 7);
            _sectionStartMarkers[i] = Marker(_sectionStartMarkers[i], label, Color(1, 0, 0, 1));
            PlaceMarker(_sectionStartMarkers[i], start);
        }
        if (current < start)
            break;
        result = i;
    }
    // Drops markers left over from a time when more sections were paired with buttons.
    while (Count(_sectionStartMarkers) > count) {
        if (_sectionStartMarkers.back())
            Destroy(_sectionStartMarkers.back());
        _sectionStartMarkers.pop_back();
    }
    return result;
}

Ref<SceneObject> AutoScrollToContentSection::Marker(Ref<SceneObject> marker, const std::string& label,
                                                    Color color) const
{
    // An existing marker is reused as it is; its label and colour are those of its creation.
    if (marker)
        return marker;
    marker = SceneObject::Create<RectTransform>("Debug_" + label, m_ScrollRect->Content);
    const Ref<RectTransform> rect = RectOf(marker);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, 10});
    const Ref<Image> line = marker->AddComponent<Image>();
    line->SetColor(color);
    // The line and its caption take no raycasts, so they do not catch input meant for the shop
    // beneath them.
    line->RaycastTarget = false;
    // Keeps the content's layout from moving the marker or making room for it.
    marker->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    const Ref<SceneObject> caption = SceneObject::Create<RectTransform>("Label", marker->GetTransform());
    RectOf(caption)->SetAnchors({0, 0.5f}, {1, 0.5f});
    RectOf(caption)->SetSizeDelta({0, 100});
    const Ref<Text> text = caption->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetAlign(TextAlign::Center);
    text->RaycastTarget = false;
    text->SetText(label);
    return marker;
}

void AutoScrollToContentSection::PlaceMarker(Ref<SceneObject> marker, float point) const
{
    const float content = m_ScrollRect->Content->SizeDelta().y;
    // The marker is anchored to the top of the content while points count from the bottom, hence
    // the conversion: point 1700 in content of 3000 becomes y -1300.
    RectOf(marker)->SetAnchoredPosition({0, -(content - point)});
}

void AutoScrollToContentSection::DestroyMarkers()
{
    if (_currentScrollMarker)
        Destroy(_currentScrollMarker);
    // References are cleared along with the objects, so Marker builds new ones when the markers
    // are next shown.
    _currentScrollMarker = nullptr;
    for (const Ref<SceneObject>& marker : _sectionStartMarkers)
        if (marker)
            Destroy(marker);
    _sectionStartMarkers.clear();
}

void AutoScrollToContentSection::ScrollToIndex(int index)
{
    if (index >= 0 && index < Count(m_Sections))
        ScrollTo(index);
}

void AutoScrollToContentSection::ScrollTo(int index)
{
    // The earlier glide is stopped first, or two routines would pull the same list towards
    // different sections.
    _glide.Stop();
    _glide = StartRoutine(Glide(index));
    // Scroll events are ignored during the glide, so the highlight has to be set here.
    if (InRange(m_NavButtons, index))
        SetSelectedButton(m_NavButtons[index]);
}

Routine AutoScrollToContentSection::Glide(int index)
{
    _isScrollingByButtonClick = true;
    const float content = m_ScrollRect->Content->SizeDelta().y;
    // Aims 0.4 of a view below the section's top. For a top at -1000, content 3000 and view 1000,
    // the point is 3000 - 1400 = 1600.
    const float point = content - std::abs(GetSectionTopY(index) - 0.4f * m_ScrollRect->Viewport()->Height());
    co_await ScrollViewFocusFunctions::FocusAtPointRoutine(m_ScrollRect, {point, point}, m_ScrollSpeed);
    _glide = {};
    // Cleared after the focus routine has finished, so the next scroll event can move the
    // highlight again.
    _isScrollingByButtonClick = false;
}

void AutoScrollToContentSection::Focus(Vec2 point) { ScrollViewFocusFunctions::FocusAtPoint(m_ScrollRect, point); }

} // namespace Pelanor::UI::Shops

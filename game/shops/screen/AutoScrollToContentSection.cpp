#include "game/shops/screen/AutoScrollToContentSection.h"

#include "engine/content/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/audio/AudioManager.h"
#include "game/shops/screen/NavButton.h"
#include "game/ui/layout/ScrollViewFocusFunctions.h"

namespace Pelanor {

REGISTER(AutoScrollToContentSection, m_ScrollRect, m_Sections, m_NavButtons, m_TopOffset, m_ScrollSpeed);

void AutoScrollToContentSection::OnCreate()
{
    for (int i = 0; i < Count(m_NavButtons); ++i)
        m_NavButtons[i]->OnClick.Subscribe(this, [this, i] {
            AudioManager::ButtonClick();
            ScrollToIndex(i);
        });
    m_ScrollRect->OnValueChanged.Subscribe(this, &AutoScrollToContentSection::OnScrollValueChanged);
}

void AutoScrollToContentSection::OnEnable()
{
    for (const Ref<NavButton>& button : m_NavButtons)
        button->SetVisualState(NavButton::VisualState::Normal);
    UpdateSelectedButton();
}

void AutoScrollToContentSection::OnScrollValueChanged(Vec2)
{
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
    if (_selectedButton && _selectedButton != button)
        _selectedButton->SetVisualState(NavButton::VisualState::Normal);
    _selectedButton = button;
    if (button)
        button->SetVisualState(NavButton::VisualState::Current);
}

float AutoScrollToContentSection::GetSectionTopY(int index) const
{
    const Ref<RectTransform> section = m_Sections[index];
    return section->AnchoredPosition().y + section->SizeDelta().y * (1 - section->Pivot().y);
}

int AutoScrollToContentSection::GetFocusedIndex() const
{
    const int count = std::min(Count(m_Sections), Count(m_NavButtons));
    int result = count - 1;
    const float content = m_ScrollRect->Content->SizeDelta().y;
    const float view = m_ScrollRect->Viewport()->Height();
    const float d = 0.3f * view;
    const float current = content - (content - view) * (1 - m_ScrollRect->VerticalPosition()) - d;
    for (int i = count - 1; i >= 0; --i) {
        if (!m_Sections[i]->GetSceneObject()->IsActiveSelf() || !m_NavButtons[i]->IsUnlocked())
            continue;
        const float offset = m_NavButtons[i]->IsSelected() ? m_TopOffset * 1.1f : m_TopOffset;
        const float start = content - std::abs(GetSectionTopY(i) - d) - offset;
        if (current < start)
            break;
        result = i;
    }
    return result;
}

void AutoScrollToContentSection::ScrollToIndex(int index)
{
    if (index >= 0 && index < Count(m_Sections))
        ScrollTo(index);
}

void AutoScrollToContentSection::ScrollTo(int index)
{
    _glide.Stop();
    _glide = StartRoutine(Glide(index));
    if (InRange(m_NavButtons, index))
        SetSelectedButton(m_NavButtons[index]);
}

Routine AutoScrollToContentSection::Glide(int index)
{
    _isScrollingByButtonClick = true;
    const float content = m_ScrollRect->Content->SizeDelta().y;
    const float point = content - std::abs(GetSectionTopY(index) - 0.4f * m_ScrollRect->Viewport()->Height());
    co_await ScrollViewFocusFunctions::FocusAtPointRoutine(m_ScrollRect, {point, point}, m_ScrollSpeed);
    _glide = {};
    _isScrollingByButtonClick = false;
}

void AutoScrollToContentSection::Focus(Vec2 point) { ScrollViewFocusFunctions::FocusAtPoint(m_ScrollRect, point); }

} // namespace Pelanor

/*
 * Moves an index through a fixed number of options with two arrow buttons. Each press searches for
 * the next option that may be selected, stores it, refreshes the arrows and then tells the
 * listeners.
 */
#include "game/ui/widgets/UIArrowStepper.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/boot/audio/AudioManager.h"

namespace Pelanor {

REGISTER(UIArrowStepper, m_LeftButton, m_RightButton, m_Label, m_ShowDisabledArrowsAtBounds);

void UIArrowStepper::OnCreate()
{
    m_LeftButton->OnClick.Subscribe(this, [this] { Step(-1); });
    m_RightButton->OnClick.Subscribe(this, [this] { Step(1); });
}

void UIArrowStepper::OnDestroy()
{
    for (const Ref<Button>& button : {m_LeftButton, m_RightButton})
        if (button)
            button->OnClick.UnsubscribeAll(this);
}

void UIArrowStepper::SetOptions(int count, int index, std::function<bool(int)> canSelect)
{
    _canSelect = std::move(canSelect);
    _count = std::max(count, 0);
    // With a count of 3 an index of 5 becomes 2; with a count of 0 it becomes 0. The start index
    // is not tested against canSelect.
    Index = std::max(0, std::min(index, count - 1));
    RefreshArrows();
}

void UIArrowStepper::SetLabel(std::string text)
{
    if (m_Label)
        m_Label->SetText(std::move(text));
}

// From index 1 of 5, going right with 2 refused, this returns 3. It does not wrap around at the
// ends.
int UIArrowStepper::FindSelectable(int direction) const
{
    for (int i = Index + direction; i >= 0 && i < _count; i += direction)
        if (!_canSelect || _canSelect(i))
            return i;
    return -1;
}

void UIArrowStepper::Step(int direction)
{
    const int index = FindSelectable(direction);
    if (index < 0)
        return;
    AudioManager::ButtonClick();
    Index = index;
    // Done before the event, so a listener that calls SetOptions has the last word on the arrows.
    RefreshArrows();
    OnIndexChanged.Raise(index);
}

void UIArrowStepper::RefreshArrows()
{
    for (const auto& [button, direction] : {std::pair{m_LeftButton, -1}, {m_RightButton, 1}}) {
        // The answer holds until the next refresh. If what canSelect allows changes, SetOptions
        // must be called again.
        const bool canStep = FindSelectable(direction) >= 0;
        button->SetObjectActive(canStep || m_ShowDisabledArrowsAtBounds);
        button->SetInteractable(canStep);
    }
}

} // namespace Pelanor

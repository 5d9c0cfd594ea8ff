#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pelanor {

namespace UI {

/// Two arrows that step through a number of options.
class UIArrowStepper : public Component {
    ENGINE_TYPE(UIArrowStepper, Component)

public:
    /// Steps pass over what `canSelect` refuses. Raises nothing.
    void SetOptions(int count, int index, std::function<bool(int)> canSelect = {});
    void SetLabel(std::string text);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// -1 when there is none that way.
    int FindSelectable(int direction) const;
    void Step(int direction);
    void RefreshArrows();

    Ref<Button> m_LeftButton, m_RightButton;
    OptionalRef<Text> m_Label;
    bool m_ShowDisabledArrowsAtBounds = false;

    int _count = 0;
    std::function<bool(int)> _canSelect;

public:
    int Index = 0;
    Event<int> OnIndexChanged;
};

} // namespace UI

using Pelanor::UI::UIArrowStepper;

} // namespace Pelanor

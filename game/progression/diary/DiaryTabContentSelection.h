#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// A plain switcher: each button shows its own content and hides the others. The active button is white, the rest
/// black, and only the others can be pressed.
class DiaryTabContentSelection : public Component {
    ENGINE_TYPE(DiaryTabContentSelection, Component)

public:
    void SwitchToTab(int tabIndex);
    void OnTabButtonClicked(int tabIndex);
    int CurrentTabIndex() const { return _currentTabIndex; }

private:
    void Start() override;
    void OnDestroy() override;
    void UpdateButtons();

    std::vector<Ref<RectTransform>> m_Contents;
    std::vector<Ref<Button>> m_NavButtons;
    int m_DefaultTabIndex = 0;
    int _currentTabIndex = -1;
};

} // namespace Pelanor

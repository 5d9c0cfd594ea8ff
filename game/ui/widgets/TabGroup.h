#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

struct TabSelectionEventArgs {
    int SelectedTabIndex = 0;
    bool SelectionChanged = false;
};

class TabButton : public Component {
    ENGINE_TYPE(TabButton, Component)

public:
    void Initialize(int index, Callback<Ref<TabButton>> selectTabAction);
    virtual void Select();
    virtual void Deselect();

    int Index = 0;
    bool IsSelected = false;

private:
    void OnButtonClicked();

    Ref<Button> m_Button;
    std::vector<Ref<SceneObject>> m_ObjectsToShowOnSelect;
    bool m_ObjectsHideOnDeselect = true;
    Callback<Ref<TabButton>> _selectTabAction;
};

/// A bar of tabs, which goes back to its first whenever it is enabled.
class TabGroup : public Component {
    ENGINE_TYPE(TabGroup, Component)

public:
    virtual void TrySelectTab(Ref<TabButton> tab);
    void ResetToFirstTab();

    /// The sender is the group.
    Event<Ref<TabGroup>, const TabSelectionEventArgs&> TabSelectEvent;

private:
    void OnEnable() override { ResetToFirstTab(); }
    void Start() override;
    void SwitchTo(int index);
    void Raise(int index, bool changed) { TabSelectEvent.Raise(this, {index, changed}); }

    std::vector<Ref<TabButton>> m_TabButtons;
    int m_SelectedTabIndex = 0;
};

} // namespace Pelanor

/*
 * Declares a tab bar in which the buttons only forward their presses and the group decides. The
 * group owns the selected index, and listeners learn of each press or reset through one event.
 */
#pragma once

#include "game/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Pelanor {

namespace UI::Utilities {

// SelectionChanged is false when the pressed tab was already the selected one.
struct TabSelectionEventArgs {
    TabSelectionEventArgs(int selectedTabIndex, bool selectionChanged)
        : SelectedTabIndex(selectedTabIndex), SelectionChanged(selectionChanged)
    {}

    int SelectedTabIndex = 0;
    bool SelectionChanged = false;
};

class TabButton : public Component {
    ENGINE_TYPE(TabButton, Component)

public:
    void Initialize(int index, Callback<Ref<TabButton>> selectTabAction);
    virtual void Select();
    virtual void Deselect();

private:
    void OnButtonClicked();

    Ref<Button> m_Button;
    // Set by Initialize; until then a press only logs a warning.
    Callback<Ref<TabButton>> _selectTabAction;

public:
    /// Set by the group.
    int Index = 0;
    // Follows Select and Deselect. Writing it directly moves no objects.
    bool IsSelected = false;

private:
    std::vector<Ref<SceneObject>> m_ObjectsToShowOnSelect;
    bool m_ObjectsHideOnDeselect = true;
};

/// A bar of tabs, which goes back to its first whenever it is enabled.
class TabGroup : public Component {
    ENGINE_TYPE(TabGroup, Component)

public:
    // The buttons' callbacks come through here, so an override can refuse a tab by not calling the
    // base.
    virtual void TrySelectTab(Ref<TabButton> tab);
    void ResetToFirstTab();

private:
    void OnEnable() override { ResetToFirstTab(); }
    void Start() override;
    void Raise(int index, bool changed) { TabSelectEvent.Raise(this, {index, changed}); }

    std::vector<Ref<TabButton>> m_TabButtons;
    // Must match the Index of the selected button, which is its place in m_TabButtons.
    int m_SelectedTabIndex = 0;

public:
    /// The sender is the group.
    Event<Ref<TabGroup>, const TabSelectionEventArgs&> TabSelectEvent;
};

} // namespace UI::Utilities

using Pelanor::UI::Utilities::TabButton;
using Pelanor::UI::Utilities::TabGroup;
using Pelanor::UI::Utilities::TabSelectionEventArgs;

} // namespace Pelanor

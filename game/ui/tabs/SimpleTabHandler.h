#pragma once

#include "engine/text/LocalizedString.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
class Timeline;
} // namespace Engine

namespace Pelanor {

namespace UI::Achievements {

/// A page of a tab group.
class SimpleTab : public Component {
    ENGINE_TYPE(SimpleTab, Component)

public:
    virtual void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }
};

class SimpleTabButton : public Component {
    ENGINE_TYPE(SimpleTabButton, Component)

public:
    void SetLabel(std::string label);
    /// Animated, the look changes a frame later, unless another call comes first.
    void SetAsSelected(bool isSelected, bool animate);

private:
    // The group writes the label as a translated text, which follows a change of language.
    friend class SimpleTabHandler;

    void OnCreate() override;
    void ApplyLook(bool isSelected);

    Ref<Button> m_Button;
    Ref<Image> m_Bg;
    Ref<Text> m_Text;
    Ref<Sprite> m_NormalSprite;
    Color m_NormalTextColor = Color::White;
    Ref<Sprite> m_SelectedSprite;
    Color m_SelectedTextColor = Color::Black;
    OptionalRef<Timeline> m_Timeline;
    Sequence _sequence;

public:
    Event<Ref<SimpleTabButton>> OnClick;
};

/// Shows one page of several, chosen by a row of buttons. None shows until the first switch.
class SimpleTabHandler : public Component {
    ENGINE_TYPE(SimpleTabHandler, Component)

public:
    struct TabData {
        Ref<SimpleTab> Tab;
        Ref<SimpleTabButton> TabButton;
        LocalizedString Name;
        FIELDS(Tab, TabButton, Name)
    };

    /// Without animation. An index outside the list keeps the current tab rather than reading past the list.
    void SwitchToTab(int tabIndex);

private:
    void OnCreate() override;
    void OnTabClicked(Ref<SimpleTabButton> button);
    void Activate(const Ref<SimpleTabButton>& button, bool animate);

    std::vector<TabData> m_TabsData;
    OptionalRef<Text> m_TabTitleTxt;

public:
    /// None until the first switch.
    const TabData* CurrentData = nullptr;
};

} // namespace UI::Achievements

using UI::Achievements::SimpleTab;
using UI::Achievements::SimpleTabButton;
using UI::Achievements::SimpleTabHandler;

} // namespace Pelanor

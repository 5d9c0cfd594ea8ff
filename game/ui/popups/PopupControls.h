#pragma once

#include "game/Prelude.h"

namespace Kestra {
namespace UI {
class UIPanel;
}
using UI::UIPanel;
} // namespace Kestra

namespace Pelanor {

/// Lets a control close the panel on its object.
class BackButtonCloseHandler : public Component {
    ENGINE_TYPE(BackButtonCloseHandler, Component)

public:
    void Hide();

private:
    void OnCreate() override;

    Ref<UIPanel> _panel;
};

/// A sheet over the screen that swallows taps while it is on.
class BackgroundClickBlocker : public Component {
    ENGINE_TYPE(BackgroundClickBlocker, Component)

public:
    void SetAsActive(bool active) { SetObjectActive(active); }
};

/// Whether an offer that opens by itself may open now: a level is there, and no screen shows or opens (the chest
/// station's too), no lesson
/// holds the taps, nobody speaks and no loading screen covers the game. Over any of those it would take the taps meant
/// for them, and a speaker's lines move on at any tap, also one meant for the offer's close button.
[[nodiscard]] bool MayOfferPopup();

} // namespace Pelanor

#pragma once

#include "engine/ui/Button.h"
#include "framework/Prelude.h"

namespace Kestra {
namespace UI {

/// A button that reports each change of its look, so that other graphics can follow.
class KesButton : public Button {
    ENGINE_TYPE(KesButton, Button)

public:
    SelectionState CurrentSelectionState() const { return State(); }

    Event<SelectionState> OnStateTransition;

protected:
    void RefreshLook() override;
};

} // namespace UI

using UI::KesButton;

} // namespace Kestra

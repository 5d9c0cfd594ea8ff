#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// Raises `OnClick` when tapped.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable)

public:
    /// As a tap would: nothing happens unless it is enabled and interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;
};

} // namespace Engine

#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Notify.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch, check box or tab.
class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable)

public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on, Notify notify = Notify::Yes);

    Event<bool> OnValueChanged;
    /// Active while it is on, and while it is off.
    OptionalRef<SceneObject> Checkmark, OffMark;
    OptionalRef<ToggleGroup> Group;

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;

private:
    void ShowMarks();

    bool m_IsOn = false;
};

/// Keeps at most one of the toggles below it on.
class ToggleGroup final : public Component {
    ENGINE_TYPE(ToggleGroup, Component)

public:
    Ref<Toggle> Current() const;

    /// Whether tapping the one that is on switches it off.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> Members() const;
};

} // namespace Engine

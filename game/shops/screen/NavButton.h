#pragma once

#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
}

namespace Pelanor {

/// Decides when a section's button opens.
struct INavButtonUnlocker {
    virtual ~INavButtonUnlocker() = default;

    virtual bool IsUnlocked() const = 0;

    Event<> OnUnlock;
};

/// Leads to a section of the shop. One that was open once and is closed again shows as disabled, not locked.
class NavButton : public Component {
    ENGINE_TYPE(NavButton, Component)

public:
    ENGINE_NESTED_ENUM(VisualState, Normal = 0, Current = 1, Locked = 2, Disabled = 3);

    struct Visuals {
        VisualState m_VisualState = VisualState::Normal;
        Ref<SceneObject> m_Visual;

        FIELDS(m_VisualState, m_Visual)
    };

    void SetVisualState(VisualState requested);
    VisualState CurrentVisualState() const { return _currentVisualState; }
    bool IsUnlocked() const;
    bool IsSelected() const { return _currentVisualState == VisualState::Current; }
    std::string IsUnlockedAlreadyOnceKey() const;
    bool IsUnlockedAlreadyOnce() const;
    void SetUnlockedAlreadyOnce(bool value) const;

private:
    void OnCreate() override;

    Ref<Button> m_Button;
    std::vector<Visuals> m_Visuals;

    VisualState _currentVisualState = VisualState::Normal;
    VisualState _cachedVisualState = VisualState::Normal;
    Ref<INavButtonUnlocker> _unlocker;

public:
    Event<> OnClick;

private:
    bool _created = false;
};

} // namespace Pelanor

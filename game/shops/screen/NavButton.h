#pragma once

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

/// Leads to a section of the shop.
class NavButton : public Component {
    ENGINE_TYPE(NavButton, Component)

public:
    Event<> OnClick;

private:
    void OnCreate() override;

    // TODO: shop screen: its looks and its lock.
    Ref<Button> m_Button;
};

} // namespace Pelanor

#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class UIVisibilityGroup;

/// Shows and hides the HUD, whose root is its own object.
class UIController : public Component {
    ENGINE_TYPE(UIController, Component)

public:
    static inline Ref<UIController> Instance;

    /// The cargo panel as well.
    void HideAllUI() { SetAllActive(false); }
    void ShowAllUI() { SetAllActive(true); }
    void Hide() { SetObjectActive(false); }
    void Show() { SetObjectActive(true); }
    /// The HUD stays hidden while any request remains.
    void HideHud(Ref<Object> requester);
    void ShowHud(Ref<Object> requester);
    // Beyond show and hide: the HUD cover must not leave its words readable under a HUD that requests keep hidden.
    bool IsHudHidden() const;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void SetAllActive(bool active);

    OptionalRef<UIVisibilityGroup> m_Hud;
    Ref<Component> _cargoCapacityUI;
};

} // namespace Pelanor

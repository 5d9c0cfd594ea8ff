#pragma once

#include "game/Prelude.h"

namespace Pelanor {

class UIVisibilityGroup;

/// Shows and hides the HUD, whose root is its own object.
class UIController : public Component {
    ENGINE_TYPE(UIController, Component)

public:
    static inline Ref<UIController> Instance;

    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }
    /// The cargo panel as well.
    void ShowAllUI() { SetAllActive(true); }
    void HideAllUI() { SetAllActive(false); }
    /// The HUD stays hidden while any request remains.
    void HideHud(Ref<Object> requester);
    void ShowHud(Ref<Object> requester);
    /// Whether some request keeps the HUD hidden.
    bool IsHudHidden() const;

private:
    void OnCreate() override { Instance = this; }
    void Start() override;
    void SetAllActive(bool active);

    OptionalRef<UIVisibilityGroup> m_Hud;
    Ref<Component> _cargoCapacityUI;
};

} // namespace Pelanor

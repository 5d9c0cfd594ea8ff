#pragma once

#include "engine/core/Curve.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Kestra {
class BillboardFacing;
}

namespace Pelanor {

class CullChecker;
namespace Characters {
class Entity;
}
using Characters::Entity;
class HealthComponent;

/// The bar over a character. It shows from the first hit until the character has healed.
class HealthBarUIEntity : public Component {
    ENGINE_TYPE(HealthBarUIEntity, Component)

public:
    void ShowEvenIfHealthFull(bool show);
    void SetVisibilitySuppressed(bool suppressed);
    /// Unless it is to show even when full.
    void HideHealthBar();
    void HideHealthBarImmediate();
    void StopHealthFillBackTween() { _healthFillBackTween.Kill(); }
    /// Sets the trailing fill.
    void HealthBarFillEffect(float fill);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDamage();
    void OnRefill();
    void ScheduleHide(float seconds);
    void CancelHide() { _pendingHide.Stop(); }
    void SetFill(float fill);
    void SetShown(bool shown);

    Ref<Entity> _enemyEntity;
    /// The character's when unset.
    OptionalRef<HealthComponent> m_HealthComponent;
    Ref<Image> m_HealthFillRect;
    Ref<Image> m_HealthFillRectBack;
    Gradient HealthGradient;
    bool m_ShowEvenIfHealthIsFull = false;
    Ref<Canvas> _healthBarCanvas;
    Ref<BillboardFacing> _billboardFacing;
    OptionalRef<CullChecker> _cullChecker;
    bool _hasCullChecker = false;
    bool _isVisibilitySuppressed = false;
    Tween _healthFillBackTween;
    /// The pending "HideHealthBar".
    RoutineHandle _pendingHide;
};

} // namespace Pelanor

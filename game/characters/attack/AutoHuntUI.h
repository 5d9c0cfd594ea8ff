#pragma once

#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class SphereCollider;
} // namespace Engine

namespace Pelanor {

class CargoStorage;
class PlayerEnemyChaseController;

/// Shows a spinning badge and the hunting range during auto-hunt.
class AutoHuntUI : public Component {
    ENGINE_TYPE(AutoHuntUI, Component)

public:
    bool IsActivated() const;

private:
    void Start() override;
    void Update() override;
    void ShowRange();
    void HideRange();

    Ref<PlayerEnemyChaseController> m_PlayerEnemyChaseController;
    Ref<SceneObject> m_RangeVisualizer;
    Ref<CanvasGroup> m_AutoHuntingUI;
    Ref<Transform> m_AutoHuntIcon;
    Ref<CargoStorage> m_CargoStorage;

    Vec3 _initialScale;
    bool _wasActivated = false;
    float _targetAlpha = 0;
};

/// Keeps its object as wide as the hunting sphere.
class AutoHuntRageVisualizer : public Component {
    ENGINE_TYPE(AutoHuntRageVisualizer, Component)

    void Update() override;

    Ref<SphereCollider> m_RangeCollider;
};

} // namespace Pelanor

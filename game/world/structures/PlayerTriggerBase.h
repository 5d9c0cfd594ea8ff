#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Kestra {
class TriggerEventLauncher;
}

namespace Pelanor {

/// Scales a panel up while the crab stands in a volume; the lighter kin of `PlayerInteractionStructure`.
class PlayerTriggerBase : public Component {
    ENGINE_TYPE(PlayerTriggerBase, Component)

protected:
    void OnEnable() override { Init(); }
    void OnDisable() override;
    virtual void OnTrigEnter(Ref<SceneObject> trigger, Ref<Collider> other);
    virtual void OnTrigExit(Ref<SceneObject> trigger, Ref<Collider> other);
    void Init();

    OptionalRef<TriggerEventLauncher> m_Trigger;
    OptionalRef<Transform> m_InteractionUI;

private:
    void ScalePanel(const Collider& visitor, float to, Ease ease);

    Tween _popTween;
};

} // namespace Pelanor

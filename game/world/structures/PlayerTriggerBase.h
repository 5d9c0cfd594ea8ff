#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// Scales a panel up while the crab stands in a volume; the lighter kin of `PlayerInteractionStructure`.
class PlayerTriggerBase : public Component {
    ENGINE_TYPE(PlayerTriggerBase, Component)

public:
    virtual void OnTrigEnter(Ref<SceneObject> trigger, Ref<Collider> other);
    virtual void OnTrigExit(Ref<SceneObject> trigger, Ref<Collider> other);
    void Init();
    void CreateInteractionUITween();

private:
    void OnEnable() override { Init(); }
    void OnDisable() override;

protected:
    OptionalRef<TriggerEventLauncher> m_Trigger;
    OptionalRef<Transform> m_InteractionUI;

private:
    static bool IsBot(const Collider& visitor);

    Tween _popUpTween;
    Tween _popDownTween;
};

} // namespace Pelanor

#pragma once

#include "game/Prelude.h"
#include "game/data/areas/AreaId.h"

namespace Engine {
class BoxCollider;
}

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// A thin trigger wall between two sub-areas. The side on which the crab leaves it decides where the crab is.
class AreaDetector : public Component {
    ENGINE_TYPE(AreaDetector, Component)

public:
    void HandleExit(const Transform& reference, const Collider& other);
    /// The relay's exit: the relay's volume is the wall.
    void OnRelayedTriggerExit(Ref<SceneObject> trigger, Ref<Collider> other);
    /// The volume's relay becomes the one listened to.
    void TriggerColliderChanged();
    /// Names the object after its two sides.
    void Rename();

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerExit(Collider& other) override;
    bool TakePopupPermission();

    OptionalRef<BoxCollider> m_TriggerCollider;
    /// Without one, the detector's own volume is the wall.
    OptionalRef<TriggerEventLauncher> m_TriggerLauncher;
    SubAreaId m_FrontAreaId;
    SubAreaId m_BackAreaId;
    float m_PopupCooldownSeconds = 0;
    float _nextPopupAllowedTime = 0;
};

} // namespace Pelanor

#pragma once

#include "game/Prelude.h"
#include "game/data/keys/SaveSystemKeyFwd.h"

namespace Kestra {
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// On the crab's first visit to a land, the guide arrow points from it to one place until it walks in there.
class ArrivalGuide : public Component {
    ENGINE_TYPE(ArrivalGuide, Component)

public:
    bool IsGuiding() const { return _guiding; }

private:
    void Start() override;
    void OnDestroy() override;
    void Arrived(Ref<SceneObject> self, Ref<Collider> other);
    void StopGuiding();

    Ref<Transform> m_Target;
    Ref<TriggerEventLauncher> m_ArrivalTrigger;
    Ref<SaveSystemBoolKey> m_ArrivedKey;

    bool _guiding = false;
};

} // namespace Pelanor

#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Kestra {
class BillboardFacing;
namespace Utilities {
class TriggerEventLauncher;
}
using Utilities::TriggerEventLauncher;
} // namespace Kestra

namespace Pelanor {

/// A label in the world that pops up while the crab stands in a zone.
class NeedLevelPopUI : public Component {
    ENGINE_TYPE(NeedLevelPopUI, Component)

public:
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void Start() override;
    void SetShown(bool shown);

    float m_PopInDuration = 0.35f;
    Ref<Transform> m_Text;
    Ref<TriggerEventLauncher> m_TriggerEventLauncher;

    Ref<BillboardFacing> _billboardFacing;
    Tween _popUpTween, _popDownTween;
};

} // namespace Pelanor

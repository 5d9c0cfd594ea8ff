#pragma once

#include "game/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelanor {

/// A place marked by a turning dashed ring, which changes colour while the crab is inside.
class BaseRing : public Component {
    ENGINE_TYPE(BaseRing, Component)

protected:
    void Start() override;
    void Update() override;
    void SetRingLit(bool lit) { _targetColor = lit ? m_InColor : m_NormalColor; }
    static bool IsPlayer(const Collider& collider);

private:
    Color m_NormalColor;
    Color m_InColor;
    Ref<Transform> m_DashedLine;

    Color _targetColor;
    Ref<SpriteRenderer> _renderer;
};

} // namespace Pelanor

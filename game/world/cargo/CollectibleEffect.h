#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Makes a pickup breathe while it lies in the world.
class CollectibleEffect : public Component {
    ENGINE_TYPE(CollectibleEffect, Component)

    void Start() override;

    float m_ScaleUpAmount = 1.1f;
    float m_ScaleDownAmount = 0.9f;
    float m_Duration = 1;
    Ref<Transform> m_BreathingTransform;
};

} // namespace Pelanor

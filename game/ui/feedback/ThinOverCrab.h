#pragma once

#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Pelanor {

/// Thins out something of the world's interface, such as what a bystander says, while it stands over the crab on the
/// screen: the crab walking past a speaker stays in sight.
class ThinOverCrab : public Component {
    ENGINE_TYPE(ThinOverCrab, Component)

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool CoversTheCrab() const;

    Ref<CanvasGroup> m_Fade;
    /// How much still shows over the crab.
    float m_Alpha = 0.35f;
    float _alpha = 1;
};

} // namespace Pelanor

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"

namespace Dravenhold {

/// Shines only while its button can be pressed.
class ShineOnInteractable : public Engine::ShineEffect {
    ENGINE_TYPE(ShineOnInteractable, Engine::ShineEffect)

    void Update() override;

    Engine::OptionalRef<Engine::Button> m_Button;
};

} // namespace Dravenhold

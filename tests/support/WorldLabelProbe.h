#pragma once

#include <string_view>

#include "game/Prelude.h"
#include "tests/support/Player.h"

/// A world label that fades under the HUD, placed where a point of the screen looks into the world.
class WorldLabelProbe {
public:
    explicit WorldLabelProbe(std::string_view text);

    /// Ten units out along the ray through that point of the screen, facing the camera.
    void StandAt(Engine::Vec2 screen);
    float Alpha() const;
    /// A second under that point: faded out; then a second in the middle of the screen: back.
    void ExpectHiddenUnderThenBack(Player& player, Engine::Vec2 screen, std::string_view what);

private:
    Engine::Ref<Engine::SceneObject> _label;
};

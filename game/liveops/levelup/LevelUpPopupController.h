#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace LevelUpReward {

/// Lets the level-up screen's content start the effect in the world.
class LevelUpPopupController : public Component {
    ENGINE_TYPE(LevelUpPopupController, Component)

public:
    void PlayEffect();
};

} // namespace LevelUpReward

using LevelUpReward::LevelUpPopupController;

} // namespace Pelanor

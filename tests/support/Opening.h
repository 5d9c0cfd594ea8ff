#pragma once

#include "tests/support/Playtest.h"

/// The first minutes of a new game, stretch by stretch, through real input. Together they make the preset
/// "after-tutorial": the crab stands in the nest, and the second objective has begun.
namespace Opening {

void WatchCutScene(Player& player);
/// Waits for a dialogue, and taps through it.
void Listen(Player& player);
/// From the wake-up to the nest.
void PlayCove(Player& player);
/// Taps the objective's row once it is ready, takes the reward, and waits for the next objective.
void CollectObjective(Player& player);
/// Taps the button of a reward screen, if one is waiting.
void TakeReward(Player& player);
/// Takes whatever rewards are offered, until the joystick has been free for a moment.
void Settle(Player& player);
/// As `Settle`, but says whether it settled in time rather than end the launch.
bool TrySettle(Player& player);
/// Turns down the offers that a strong crab is shown at a launch, then settles.
void Calm(Player& player);
/// As `Calm`, but says whether it settled in time.
bool TryCalm(Player& player);

} // namespace Opening

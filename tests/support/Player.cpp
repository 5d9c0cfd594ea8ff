/*
 * Ends a launch's process with exit code 1 after a failed check; Quit first stops the runner.
 */
#include "tests/support/Player.h"

#include "engine/platform/Runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

void Player::Kill()
{
    Engine::Runner::KeepClock();
    CheckErrors();
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

void Player::Quit()
{
    Engine::Runner::Stop();
    Kill();
}

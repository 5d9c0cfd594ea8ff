/*
 * Starts the engine for the one test a process may run, and shuts it down once, from TearDown or
 * else the destructor.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Loop.h"
#include "engine/platform/Runner.h"

using namespace Engine;

EngineTest::EngineTest()
{
    static bool used = false;
    if (std::exchange(used, true))
        throw std::logic_error("The engine starts once in a process: run several tests through scripts/test");
    if (!Runner::Prepare({.dataFolder = m_Folder.path, .headless = true}))
        throw std::runtime_error("The engine did not start");
    Loop::Begin();
}

EngineTest::~EngineTest() { Finish(); }

void EngineTest::TearDown() { Finish(); }

void EngineTest::Finish()
{
    if (std::exchange(m_Finished, true))
        return;
    // Stopping comes first so that errors logged during shutdown are checked too.
    Runner::Stop();
    CheckErrors();
}

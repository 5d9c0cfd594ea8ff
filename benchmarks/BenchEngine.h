#pragma once

#include "engine/core/Loop.h"
#include "engine/platform/Runner.h"
#include "engine/platform/ScratchFolder.h"

/// Starts the headless engine, once for all the benchmarks of the process.
inline void StartEngine()
{
    static const Engine::ScratchFolder data;
    static bool started = false;
    if (std::exchange(started, true))
        return;
    Engine::Runner::Prepare({.dataFolder = data.path, .headless = true});
    Engine::Loop::Begin();
}

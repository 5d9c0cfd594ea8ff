#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct RunOptions {
    /// The XDG data folder when empty.
    Path dataFolder;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    Path screenshot;
    std::optional<Vec2i> size;
    /// The first scene of the build list when empty.
    std::string scene;
};

/// Drives the frame loop, in a window or headless.
namespace Runner {

inline constexpr double HeadlessFrame = 1.0 / 60;
/// Where the virtual clock starts on a new data folder: Wednesday 15 January 2025, noon UTC.
DateTime HeadlessEpoch();
/// Holds the virtual time in ticks; the next launch starts one second after it.
Path ClockFile(const Path& dataFolder);

/// The game's whole `main`.
int Main(const std::vector<std::string>& arguments);

// Its steps, for tools and tests. Those that can fail log why.

/// Sets up the data folder, clock, seed, screen and content; runs no game code.
bool Prepare(const RunOptions& options);
/// Starts the process's systems and loads the first scene.
bool Start(const std::string& scene = {});
/// One headless frame; in the background only its time passes.
void StepHeadless(double seconds = HeadlessFrame);
/// Lets virtual time pass without a frame.
void Idle(double seconds);
/// Notes the virtual time in the data folder, for the next launch to carry on from.
void KeepClock();
void Stop();

} // namespace Runner
} // namespace Engine

/*
 * Takes the program from its command line to its exit code. Main reads the options, prepares the
 * data folder, clock, random numbers and picture, loads a scene, then repeats frames until the
 * time is up or a quit is requested. A headless run steps a virtual clock by fixed frames and
 * never sleeps, while a windowed one measures real time and sleeps between passes. The virtual
 * time is kept in a file in the data folder, so that folder has to be set before the clock starts.
 */
#include "engine/platform/Runner.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Background.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Runner {
namespace {

constexpr std::string_view Usage = R"(Usage: pelanor [OPTION...]
  --data-dir DIR     where saves and settings live (default: the XDG data folder)
  --headless         no window; a virtual clock runs as fast as it can, and a logged error fails the run
  --seconds N        quit after N unscaled seconds
  --seed N           seed of the random numbers
  --screenshot FILE  save the last frame as a PNG
  --size WxH         size of the picture in pixels
  --scene NAME       start in this scene
  --help, --version
)";
constexpr int LargestSide = 8192;

/// Virtual time that has not yet made a whole tick.
double s_TickRemainder = 0;
// Virtual time of the latest KeepClock, noted even when the write fails, so that AdvanceClock
// tries again after another second.
DateTime s_ClockKeptAt;
bool s_Stopped = false;

void AdvanceClock(double seconds)
{
    s_TickRemainder += seconds * TimeSpan::TicksPerSecond;
    // The clock takes whole ticks; what the rounding leaves over is carried into the next call, so
    // that many short frames do not drift.
    const int64_t ticks = Numbers::RoundToLong(s_TickRemainder);
    s_TickRemainder -= static_cast<double>(ticks);
    Clock::Advance({ticks});
    // Often enough that a run killed from outside never restarts in its own past.
    if (std::abs((Clock::UtcNow() - s_ClockKeptAt).TotalSeconds()) >= 1)
        KeepClock();
}

void StartVirtualClock()
{
    // AdvanceClock lets the file lag by less than a second, so starting one second on never goes
    // back: a run killed 0.9 s after a write is followed by one that begins 0.1 s later. A missing
    // or invalid number starts at the epoch.
    const auto kept = Numbers::Parse<int64_t>(Files::Read(ClockFile(Application::DataFolder())).value_or(""));
    Clock::UseVirtual(kept && DateTime{*kept}.IsValid() ? DateTime{*kept}.AddSeconds(1) : HeadlessEpoch());
    KeepClock();
}

// "540x960" gives both sides. "540" is one part, at once front and back, and fails the count;
// "540x" reads its missing side as 0 and "9000x100" exceeds the limit, so clamping changes them
// and they are refused, not corrected.
std::optional<Vec2i> ParseSize(std::string_view text)
{
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const Vec2i size(Numbers::Parse<int>(sides.front()).value_or(0), Numbers::Parse<int>(sides.back()).value_or(0));
    return sides.size() == 2 && size == glm::clamp(size, 1, LargestSide) ? std::optional(size) : std::nullopt;
}

/// Whether the value suits the option; nothing if there is no such option.
std::optional<bool> ReadOption(RunOptions& options, std::string_view name, const std::string& value)
{
    if (name == "--data-dir")
        return !(options.dataFolder = value).empty();
    if (name == "--screenshot")
        return !(options.screenshot = value).empty();
    if (name == "--scene")
        return !(options.scene = value).empty();
    // An empty optional is never >= 0, so text that is no number fails just as -1 does; 0 passes
    // and runs no frame.
    if (name == "--seconds")
        return (options.seconds = Numbers::Parse<double>(value)) >= 0.0;
    if (name == "--seed")
        return (options.seed = Numbers::Parse<uint64_t>(value)).has_value();
    if (name == "--size")
        return (options.size = ParseSize(value)).has_value();
    return std::nullopt;
}

/// Gives an exit code when the program is to end here.
std::optional<int> ReadOptions(RunOptions& options, const std::vector<std::string>& arguments)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "--version") {
            fmt::print("{}", name == "--help"
                                 ? std::string(Usage)
                                 : fmt::format("{} {}\n", Application::ProductName, Application::Version()));
            return 0;
        }
        if (name == "--headless") {
            options.headless = true;
            continue;
        }
        // The next argument is the value whatever it looks like: "--scene --headless" asks for a
        // scene called --headless. Past the end it is empty.
        const std::string value = ++i < arguments.size() ? arguments[i] : "";
        const std::optional<bool> valid = ReadOption(options, name, value);
        if (valid == true)
            continue;
        if (!valid)
            Log::Error("Unknown option {}; see --help", name);
        else if (value.empty())
            Log::Error("{} needs a value; see --help", name);
        else
            Log::Error("Bad value \"{}\" for {}; see --help", value, name);
        return 2;
    }
    return std::nullopt;
}

void RunHeadless(double seconds)
{
    // Counting from half a frame rounds to the nearest whole number of frames and keeps
    // floating-point error away from the limit: for 1 second, 59.5 / 60 still passes and 60.5 / 60
    // does not, which makes 60 frames.
    for (double frame = 0.5; frame * HeadlessFrame < seconds && !Application::IsQuitRequested(); ++frame)
        StepHeadless();
}

void RunWindowed(double seconds)
{
    using Steady = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    const auto start = Steady::now();
    for (auto last = start; !Application::IsQuitRequested() && Duration(last - start).count() < seconds;) {
        const auto now = Steady::now();
        const double elapsed = Duration(now - std::exchange(last, now)).count();
        // Taken before the events, which may pause or resume: the elapsed time belongs to the
        // state before them. A pass in which that state changes draws no frame, and its time never
        // goes to both Idle and Step.
        const bool wasPaused = Application::IsPaused();
        if (wasPaused)
            Loop::Idle(elapsed);
        Window::PumpEvents();
        if (!wasPaused && !Application::IsPaused()) {
            // The first pass follows the start almost at once; the minimum keeps its step above
            // zero.
            Loop::Step(std::max(elapsed, 1e-4));
            Window::Present();
        }
        const int rate = wasPaused ? 20 : Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
        std::this_thread::sleep_until(now + Duration(1.0 / rate));
    }
}

} // namespace

Path ClockFile(const Path& dataFolder) { return dataFolder / "virtual-clock"; }
DateTime HeadlessEpoch() { return DateTime::FromDate(2025, 1, 15, 12); }

bool Prepare(const RunOptions& options)
{
    Application::SetHeadless(options.headless);
    Application::SetDataFolder(options.dataFolder);
    const Path& data = Application::DataFolder();
    if (!Files::CreateFolder(data)) {
        Log::Error("Cannot create the data folder {}", Files::LastError());
        return false;
    }
    if (access(data.c_str(), R_OK | X_OK) != 0) {
        Log::Error("Cannot read the data folder {}: {}", data.string(), std::strerror(errno));
        return false;
    }
    const Path content = Application::ContentFolder();
    if (!Files::Exists(content)) {
        Log::Error("Cannot find the content folder {}; set PELANOR_CONTENT", content.string());
        return false;
    }

    const uint64_t seed = options.seed.value_or(options.headless ? 1 : Random::Entropy());
    Random::Seed(seed);
    if (options.headless) {
        StartVirtualClock();
        // With the time mixed in, a later launch on the same folder does not hand out the same ids again.
        Random::SeedIds(seed ^ static_cast<uint64_t>(Clock::UtcNow().ticks));
        Screen::SetSize(options.size.value_or(Screen::DefaultSize));
    } else {
        Random::SeedIds(Random::Entropy());
        if (!Window::Open(options.size))
            return false;
    }
    Screen::SetSafeInsets(0, Settings::GetFloat("screen.insetBottom"), 0, Settings::GetFloat("screen.insetTop"));
    Screen::SetDpi(Settings::GetFloat("screen.dpi"));
    Content::Mount(content);
    return true;
}

bool Start(const std::string& scene)
{
    // Also guards the front() below, which needs a list that is not empty.
    if (scene.empty() ? Scenes::BuildList().empty() : !Scenes::Exists(scene)) {
        Log::Error(scene.empty() ? "The content lists no scenes" : "There is no scene called " + scene);
        return false;
    }
    Loop::Begin();
    return static_cast<bool>(Scenes::LoadNow(scene.empty() ? Scenes::BuildList().front() : scene));
}

void StepHeadless(double seconds)
{
    if (Application::IsPaused())
        return Idle(seconds);
    AdvanceClock(seconds);
    Loop::Step(seconds);
}

void Idle(double seconds)
{
    AdvanceClock(seconds);
    Loop::Idle(seconds);
}

void KeepClock()
{
    if (!Clock::IsVirtual())
        return;
    s_ClockKeptAt = Clock::UtcNow();
    // Overwritten in place at a fixed width: this runs thousands of times a real second, and a rename would flush. The
    // file stays open, so that keeping the time allocates nothing; it is opened again for another folder, or when
    // somebody deleted it.
    static Path keptFolder;
    static int descriptor = -1;
    struct stat status{};
    const Path& folder = Application::DataFolder();
    // No links left means that the file was deleted while open; writes would still succeed, but
    // the next launch could not find them.
    if (descriptor < 0 || folder != keptFolder || fstat(descriptor, &status) != 0 || status.st_nlink == 0) {
        if (descriptor >= 0)
            close(descriptor);
        keptFolder = folder;
        descriptor = open(ClockFile(folder).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0)
            return;
    }
    std::array<char, 32> line{};
    // A 64-bit number takes at most 20 characters with its sign, so each write is 21 bytes long
    // and covers the one before it completely.
    const auto written = fmt::format_to_n(line.data(), line.size(), "{:<20}\n", s_ClockKeptAt.ticks);
    // As before, a full disk only loses the newest second; the next write tries again.
    [[maybe_unused]] const ssize_t ignored = pwrite(descriptor, line.data(), written.size, 0);
}

void Stop()
{
    if (std::exchange(s_Stopped, true))
        return;
    // Quitting and background work come before the save, so that preferences they change are still
    // written. The window goes last.
    if (!Loop::IsQuitting())
        Loop::Quit();
    Background::Finish();
    Preferences::Save();
    KeepClock();
    Window::Close();
}

int Main(const std::vector<std::string>& arguments)
{
    RunOptions options;
    if (const std::optional<int> exitCode = ReadOptions(options, arguments))
        return *exitCode;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { Application::RequestQuit(); });
    if (!Prepare(options) || !Start(options.scene))
        return 1;

    const double seconds = options.seconds.value_or(Math::Infinity);
    options.headless ? RunHeadless(seconds) : RunWindowed(seconds);
    // Before Stop, which closes the window that the picture comes from.
    const bool captured = options.screenshot.empty() || Window::Capture().Save(options.screenshot);
    Stop();
    // True becomes exit code 1: the picture could not be saved, or a headless run logged an error.
    // In a window, logged errors do not count.
    return !captured || (options.headless && Log::ErrorCount() > 0);
}

} // namespace Engine::Runner

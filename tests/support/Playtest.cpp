/*
 * Runs each launch of the game in a forked child, so a crash or a kill ends that child and the
 * test process lives on to report it. The child prepares the runner, lets beforeStart change the
 * data, starts the scene and plays; its exit status is what Launch judges. State passes between
 * launches through files: the data folder, the clock file and the notes.
 */
#include "tests/support/Playtest.h"

#include "engine/platform/Application.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

namespace {

std::map<std::string, Play>& PlayedPresets()
{
    // Built on first use, so presets can be added while other globals are still being set up.
    static std::map<std::string, Play> presets;
    return presets;
}

[[noreturn]] void RunChild(const RunOptions& options, const Play& beforeStart, const Play& play)
{
    // The kernel kills the child when its parent dies, so an aborted test leaves no game running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Player player;
    try {
        if (!Runner::Prepare(options))
            player.Kill();
        if (beforeStart)
            beforeStart(player);
        if (Runner::Start(options.scene))
            play(player);
    } catch (const std::exception& error) {
        // Recorded as a failure in the child, which Quit turns into exit code 1 for the parent to
        // see.
        ADD_FAILURE() << "The launch threw: " << error.what();
    }
    player.Quit();
}

} // namespace

bool Preset::Add(std::string name, Play play)
{
    // A name already taken keeps its first entry, and the result is false.
    return PlayedPresets().emplace(std::move(name), std::move(play)).second;
}

void Playtest::Launch(const Play& play)
{
    // Later launches would only pile failures on top of the first.
    if (HasFatalFailure())
        return;
    options.dataFolder = DataFolder();
    options.headless = true;
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        RunChild(options, beforeStart, play);

    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFSIGNALED(status))
        FAIL() << "The launch crashed: " << strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        FAIL() << "The launch failed; see above";
}

void Playtest::Launch(const Preset& preset, const Play& play)
{
    const Path folder = Application::ContentFolder().parent_path() / "tests/presets" / preset.name;
    const std::string saved = "DevTools/SavePresets/" + preset.name;
    if (PlayedPresets().contains(preset.name)) {
        // A played preset is a launch of its own on the same data folder; if it fails, the launch
        // at the end returns at once.
        Launch(PlayedPresets().at(preset.name));
    } else if (Files::Exists(Application::ContentFolder() / (saved + ".yaml"))) {
        // A save preset of the developer tools becomes the profile before the game reads it.
        const Play earlier = beforeStart;
        // The earlier hook runs after the preset is written, so what it changes is kept.
        beforeStart = [saved, earlier](Player& player) {
            const std::string json = Assets::Load<Kestra::SaveDataFile>(saved)->GetDataAsJson();
            ASSERT_TRUE(Files::Replace(Application::DataFolder() / Kestra::SaveSystemConfig{}.FileName(), json));
            if (earlier)
                earlier(player);
        };
        Launch(play);
        // Put back, so that a later launch does not overwrite the profile with the preset again.
        beforeStart = earlier;
        return;
    } else {
        ASSERT_TRUE(Files::Exists(folder)) << "There is no preset called " << preset.name;
        using enum std::filesystem::copy_options;
        std::filesystem::copy(folder, DataFolder(), recursive | overwrite_existing);
    }
    Launch(play);
}

void Playtest::StayAway(TimeSpan span)
{
    const Path file = Runner::ClockFile(DataFolder());
    // Without a readable clock file, time counts from the headless epoch; repeated absences add
    // up.
    const DateTime left{
        Numbers::Parse<int64_t>(Files::Read(file).value_or("")).value_or(Runner::HeadlessEpoch().ticks)};
    ASSERT_TRUE(Files::Replace(file, Numbers::ToString((left + span).ticks)));
}

void Playtest::WriteSettings(std::string_view yaml)
{
    ASSERT_TRUE(Files::Replace(DataFolder() / "settings.yaml", yaml));
}
void Playtest::Remember(const std::string& name, std::string_view value)
{
    // A file, because variables changed inside a launch are lost with its process.
    ASSERT_TRUE(Files::Replace(m_Notes.path / name, value));
}

std::string Playtest::Recall(const std::string& name) const
{
    const std::optional<std::string> value = Files::Read(m_Notes.path / name);
    EXPECT_TRUE(value) << "Nothing was remembered as " << name;
    return value.value_or("");
}

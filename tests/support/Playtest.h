#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Loop.h"
#include "engine/platform/Runner.h"
#include "engine/platform/ScratchFolder.h"
#include "tests/support/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Play = std::function<void(Player&)>;

/// A named state of the data folder: the files of tests/presets/NAME, or what a registered launch leaves behind.
struct Preset {
    explicit Preset(std::string name) : name(std::move(name)) {}
    static bool Add(std::string name, Play play);

    std::string name;
};

/// `PLAYTEST_PRESET("after-tutorial", PlayTutorial);` at namespace scope, with `void PlayTutorial(Player&)`.
#define PLAYTEST_PRESET(name, function) ENGINE_AT_STARTUP(Preset::Add(name, function))

/// Launches the real game, headless, each time in a child process on the same data folder. What a launch changes in
/// captured variables stays in the child; pass values on with Remember and Recall.
class Playtest : public testing::Test {
protected:
    /// Loads the first scene, plays, and quits cleanly.
    void Launch(const Play& play);
    void Launch(const Preset& preset, const Play& play);

    /// Lets time pass between two launches.
    void StayAway(Engine::TimeSpan span);
    /// Writes the stand-ins' settings file.
    void WriteSettings(std::string_view yaml);
    void Remember(const std::string& name, std::string_view value);
    std::string Recall(const std::string& name) const;
    const Engine::Path& DataFolder() const { return m_Folder.path; }

    /// The scene, seed and size of the launches that follow.
    Engine::RunOptions options;
    /// Runs in each launch before any game code: to add content, change settings or expect start-up errors.
    Play beforeStart;

private:
    Engine::ScratchFolder m_Folder;
    Engine::ScratchFolder m_Notes;
};

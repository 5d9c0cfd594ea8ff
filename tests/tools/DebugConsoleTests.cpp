/*
 * Tests the console's registry of options and its panel without starting the game. Options read
 * and write local variables through getters and setters, so a change made by text shows up in the
 * variable behind it. Single options, lists of options and containers all feed the same
 * categories, and the handles returned on adding are what removes them again.
 */
#include "engine/console/DebugConsole.h"
#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using DebugConsole::Option;

std::vector<std::string> Labels(const std::string& category)
{
    std::vector<std::string> labels;
    for (const Option& option : DebugConsole::OptionsOf(category))
        labels.push_back(option.label);
    return labels;
}

class DebugConsoleTest : public EngineTest {};

TEST_F(DebugConsoleTest, OptionsComeAndGoByCategoryInTheirOrder)
{
    int fps = 60;
    bool on = false;
    float ratio = 1;
    // Added first but given priority 5, so it must come after the options below, which keep the
    // default priority and the order they were added in.
    const auto late = DebugConsole::AddOption("Tools", [] {
        Option option = Option::Action("Late", [] {});
        option.priority = 5;
        return option;
    }());
    DebugConsole::Add("Tools", {Option::Int(
                                    "Fps", [&] { return fps; }, [&](int value) { fps = value; }),
                                Option::Flag(
                                    "On", [&] { return on; }, [&](bool value) { on = value; }),
                                Option::Float(
                                    "Ratio", [&] { return ratio; }, [&](float value) { ratio = value; }),
                                Option::Flag("Shown only", [] { return true; })});
    EXPECT_EQ(Labels("Tools"), (std::vector<std::string>{"Fps", "On", "Ratio", "Shown only", "Late"}));

    // The last field says whether the text is accepted. "x" is no number and "Shown only" has no
    // setter, so both are refused; fps stays at the 30 set before.
    const auto table = std::vector<std::tuple<std::string, std::string, bool>>{
        {"Fps", "30", true}, {"Fps", "x", false}, {"Ratio", "0.5", true}, {"Shown only", "0", false}};
    for (const auto& [label, text, taken] : table)
        EXPECT_EQ(DebugConsole::Find("Tools", label)->SetFromText(text), taken) << label << " " << text;
    EXPECT_EQ(fps, 30);
    EXPECT_EQ(ratio, 0.5f);
    EXPECT_TRUE(DebugConsole::Find("Tools", "Shown only")->IsReadOnly());
    EXPECT_EQ(DebugConsole::Find("Tools", "On")->ValueText(), "off");

    // A choice is held as an index into its names: 1 reads as FPS_30, and setting FPS_60 stores 0.
    int preset = 1;
    const auto container = DebugConsole::AddContainer([&] {
        return std::vector<std::pair<std::string, Option>>{
            {"Performance",
             Option::Choice(
                 "TargetFps", {"FPS_60", "FPS_30"}, [&] { return preset; }, [&](int value) { preset = value; })}};
    });
    EXPECT_THAT(DebugConsole::Categories(), testing::ElementsAre("Tools", "Performance"));
    EXPECT_EQ(DebugConsole::Find("Performance", "TargetFps")->ValueText(), "FPS_30");
    EXPECT_TRUE(DebugConsole::Find("Performance", "TargetFps")->SetFromText("FPS_60"));
    EXPECT_EQ(preset, 0);

    DebugConsole::RemoveContainer(container);
    DebugConsole::RemoveOption(late);
    // Removing the same handle twice must do no harm.
    DebugConsole::RemoveOption(late);
    EXPECT_THAT(DebugConsole::Categories(), testing::ElementsAre("Tools"));
    EXPECT_EQ(DebugConsole::Find("Tools", "Late"), nullptr);
}

TEST_F(DebugConsoleTest, OnceInitialisedAKeyOpensItEvenWhilePaused)
{
    std::vector<bool> shown;
    DebugConsole::PanelVisibilityChanged().Subscribe(Owner::Process(), [&](bool visible) { shown.push_back(visible); });
    PressKey(Key::F1);
    EXPECT_FALSE(DebugConsole::IsPanelVisible());
    DebugConsole::Init();
    // A second Init must not build a second panel; the count of tabs at the end checks this.
    DebugConsole::Init();
    Time::SetScale(0);
    PressKey(Key::F1);
    EXPECT_TRUE(DebugConsole::IsPanelVisible());
    PressKey(Key::F1);
    // One opening and one closing. The key press before Init raised no event, or there would be
    // more entries.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(Count(FindComponents<DebugConsole::DebugConsoleTabs>(Inactive::Include)), 1);
}

} // namespace
} // namespace Engine

/*
 * Drives the import and export overlay and the sample save screen with simulated taps, typing and
 * the clipboard. The overlay tests share a fixture that saves a small profile and opens the panel,
 * then judge each action by the panel's message, the clipboard or the file. The remaining tests
 * set up the screen or the Gallery scene themselves.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/save/SaveDataFile.h"
#include "framework/save/SaveSystem.h"
#include "framework/save/SaveSystemImportExportUI.h"
#include "framework/save/SaveSystemWebClient.h"
#include "framework/save/SaveTest.h"
#include "tests/support/EngineTest.h"

namespace Kestra {
namespace {

class SaveOverlay : public EngineTest {
protected:
    SaveOverlay()
    {
        // With an empty secret the web transfer answers that it is not set up, so the web buttons
        // need some value here.
        Settings::Set("saveTransfer.secret", "a test key");
        SaveSystem::SetInt("meat", 7);
        // Must come before the export is tapped, because the export copies the saved file.
        SaveSystem::Save();
        SaveSystem::ShowImportExportUI();
        Step(2);
    }

    static std::string Message() { return FindComponent<SaveSystemImportExportUI>()->Message(); }

    // The buttons of the panel's last three rows, on a screen of the default size.
    const Vec2 importButton{160, 330}, exportButton{380, 330};
    // The confirm button lies midway between the web buttons on the same row, (160 + 380) / 2 =
    // 270, and is tapped only once an import has been started.
    const Vec2 webImportButton{160, 255}, webExportButton{380, 255}, confirmButton{270, 255};
    const Vec2 closeButton{270, 180};
    const Vec2 codeField{270, 685};
};

TEST_F(SaveOverlay, FreezesTheGameAndExportsToTheClipboard)
{
    EXPECT_EQ(Time::Scale(), 0);
    // What is copied is the file, not what is still only in memory.
    SaveSystem::SetInt("unsaved", 1);
    TapAt(exportButton);
    Screenshot("save-overlay");
    EXPECT_EQ(Message(), "Data Copied to Clipboard");
    EXPECT_EQ(Clipboard::GetText(), R"({"dataItems":{"meat":"7"}})");

    // Both texts are well-formed JSON without a single item. The refusal is checked after the
    // confirm tap, and the file read after the loop shows that neither attempt touched the saved
    // profile.
    for (const std::string text : {"{}", R"({"dataItems":{}})"}) {
        Clipboard::SetText(text);
        TapAt(importButton);
        TapAt(confirmButton);
        EXPECT_EQ(Message(), "Data is not valid!") << text;
    }
    EXPECT_EQ(Files::Read(SaveSystem::GetPath()), R"({"dataItems":{"meat":"7"}})");
    TapAt(closeButton);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SaveOverlay, ACodeTypedInLowerCaseRestoresTheSaveAndQuits)
{
    TapAt(webExportButton);
    Advance(1);
    std::string code = Clipboard::GetText();
    EXPECT_EQ(Message(), "Save code: " + code + " (copied to clipboard)");
    // Empties the save, so the value found at the end can only have come back through the code.
    SaveSystem::DeleteAll();

    TapAt(webImportButton);
    Step(3);
    // Codes are handed out in upper case; typing one in lower case checks that the player's
    // spelling does not matter.
    std::ranges::transform(code, code.begin(), ::tolower);
    TypeText(code);
    Screenshot("save-overlay-code");
    PressKey(Key::Enter);
    Advance(1);
    TapAt(confirmButton);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(SaveSystem::GetRawJson(), R"({"dataItems":{"meat":"7"}})");
}

TEST_F(SaveOverlay, TransfersWaitForTheOneRunningAndForAWholeCode)
{
    // Set by hand to imitate a running transfer. Web export is then ignored, which shows in the
    // message still being the one left by the clipboard export; that export needs no transfer and
    // keeps working.
    SaveSystemWebClient::IsBusy = true;
    TapAt(webImportButton);
    TapAt(exportButton);
    EXPECT_EQ(Message(), "Data Copied to Clipboard");
    TapAt(webExportButton);
    EXPECT_EQ(Message(), "Data Copied to Clipboard");

    SaveSystemWebClient::IsBusy = false;
    TapAt(webImportButton);
    Step(3);
    // Five characters are one short of a whole code, so Enter starts no transfer and the message
    // stays empty.
    TypeText("ab2c9");
    PressKey(Key::Enter);
    EXPECT_EQ(Message(), "");
    // Return let go of the field.
    TapAt(codeField);
    // This completes ab2c9z. Enter does nothing while a transfer runs but keeps the typed code, so
    // the same key works once the flag is cleared, and the lookup then finds no save.
    TypeText("z");
    Step();
    Screenshot("save-overlay-code-typed");
    SaveSystemWebClient::IsBusy = true;
    PressKey(Key::Enter);
    EXPECT_EQ(Message(), "");
    SaveSystemWebClient::IsBusy = false;
    PressKey(Key::Enter);
    Advance(1);
    EXPECT_EQ(Message(), "No save found for that code.");
}

// The cases without a density fit height / 30 with a lower limit of 18: 1080 gives 36, 960 gives
// 32, and 400 would give 13 but yields 18. Those with one fit density / 6: 192 gives 32 and 147
// gives 24. The limit does not apply there, as 96 gives 16. The setting wins over the display's
// own value: 120 against 96 gives 20.
TEST_F(EngineTest, TheOverlaysTextSizesFollowAReportedDensityElseTheScreenHeight)
{
    struct Case {
        Vec2i size;
        float setting, display;
        float base;
    };
    // The estimate that finger distances use is no report: without one the height decides.
    for (const Case& c : {Case{{608, 1080}, 0, 0, 36}, Case{{540, 960}, 0, 0, 32}, Case{{300, 400}, 0, 0, 18},
                          Case{{608, 1080}, 192, 0, 32}, Case{{608, 1080}, 147, 0, 24}, Case{{608, 1080}, 0, 96, 16},
                          Case{{608, 1080}, 120, 96, 20}}) {
        Screen::SetSize(c.size);
        Screen::SetDpi(c.setting);
        Screen::SetDisplayDpi(c.display);
        EXPECT_GT(Screen::Dpi(), 0);
        EXPECT_EQ(SaveSystemImportExportUI::BaseFontSize(), c.base) << c.size.x << "x" << c.size.y << " " << c.setting;
    }
    // The overlay fixture's button coordinates hold only for the default size, so the screen is
    // put back.
    Screen::SetDpi(0);
    Screen::SetDisplayDpi(0);
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(EngineTest, AnAssetsOwnFileIsWrittenASecondLaterAndADamagedOneResetsIt)
{
    Scenes::LoadNow("Gallery");
    const Ref<PlayerDataTest> sample = Assets::Load<PlayerDataTest>("Sample Player");
    Tap("Open Save Sample");
    Tap("Save Sample Screen/Panel/Left");
    Screenshot("save-sample");
    EXPECT_EQ(SaveSystem::GetString("test"), "Left button was clicked");
    Tap("Save Sample Screen/Panel/Close");
    const Path file = SaveSystem::GetPath(sample);
    // The write is delayed by a second of game time, so nothing is on disk yet; the 1.1 seconds
    // that follow just pass the delay.
    EXPECT_FALSE(Files::Exists(file));
    Advance(1.1);
    EXPECT_EQ(Files::Read(file), R"({"Level":1,"Name":"Left","RoleType":1,"m_DictData":{"home":"the cove"}})");

    Files::Replace(file, "{cut");
    ExpectError("Could not load the save file of Sample Player");
    // Loading damaged text resets the asset instead of keeping what it held, so the name becomes
    // the default and not "Left".
    sample->Load();
    EXPECT_EQ(sample->Name, "Nobody");
}

TEST_F(EngineTest, TheSampleDataFileTakesOnlyAProfileWithItemsFromTheClipboard)
{
    Scenes::LoadNow("Gallery");
    const Ref<SaveDataFile> data = Assets::Load<SaveDataFile>("Sample Save Data");
    Tap("Open Save Sample");
    Tap("Save Sample Screen/Panel/Copy Data");
    EXPECT_EQ(Clipboard::GetText(), R"({"dataItems":{"show_console":"1"}})");

    // The one validity test: a profile with at least one item, nothing else.
    const std::pair<std::string, bool> texts[] = {
        {"", false},
        {"  ", false},
        {"[1", false},
        {"{}", false},
        {R"({"dataItems":{}})", false},
        {R"({"dataItems":null})", false},
        {R"({"dataItems":["a"]})", false},
        {R"({"dataItems":{"a":"1"},"v":2})", true},
    };
    ExpectError("Data is not valid json");
    // The accepted text has to stay last in the table. Each refusal is compared with the untouched
    // sample data, which the accepted import replaces. That import keeps only the items: the extra
    // field v is gone from the result.
    for (const auto& [text, valid] : texts) {
        EXPECT_EQ(SaveDataFile::IsValidJson(text), valid) << text;
        Clipboard::SetText(text);
        Tap("Save Sample Screen/Panel/Paste Data");
        EXPECT_EQ(data->GetDataAsJson(), valid ? R"({"dataItems":{"a":"1"}})" : R"({"dataItems":{"show_console":"1"}})")
            << text;
    }
    // Seven of the eight texts are refused, each with its own log line, and one is imported.
    EXPECT_EQ(Logged(LogLevel::Error, "Data is not valid json"), 7);
    EXPECT_EQ(Logged("Data imported from clipboard"), 1);
}

} // namespace
} // namespace Kestra

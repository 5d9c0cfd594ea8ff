/*
 * Drives the platform layer with injected input, a stepped clock and files in a data folder, then
 * checks what a game would see. Injected input and posted work take effect at Step, so the order
 * of inject, Step and check carries the meaning of these tests. Preferences, settings, file
 * failures and the screen size are static state that the tests change in place. Errors a test
 * provokes on purpose are announced through ExpectError.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Background.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"

#include <thread>

#include <GLES3/gl3.h>

using namespace Engine;

namespace {

using Platform = EngineTest;

TEST_F(Platform, ATapWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    // Both events arrive before the first Step. If one frame applied both, the tap would be lost,
    // so the release waits for the second Step, and so does the move from x 10 to 15.
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerUp({15, 20});
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    EXPECT_EQ(Input::PointerDelta(), Vec2());
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerDelta(), Vec2(5, 0));
}

TEST_F(Platform, MinimisingLetsGoOfInputAndPassesOnlyRealTime)
{
    Input::InjectKey(Key::W, true);
    PressAt({1, 1});
    EXPECT_EQ(Input::MoveAxis(), Vec2(0, 1));
    const DateTime left = Clock::UtcNow();
    const int frames = Time::FrameCount();

    Minimise(3600);
    EXPECT_EQ(Input::MoveAxis(), Vec2());
    EXPECT_TRUE(Input::PointerReleased());
    // The hour away counts as a single frame, while the wall clock and the real time both take in
    // all 3600 seconds.
    EXPECT_EQ(Time::FrameCount(), frames + 1);
    EXPECT_NEAR((Clock::UtcNow() - left).TotalSeconds(), 3600, 0.02);
    EXPECT_GT(Time::Real(), 3600);
}

TEST_F(Platform, PreferencesKeepTheirTypesAndOutliveAFailedWrite)
{
    ExpectError("Could not save the preferences");
    Files::FailWrites([](const Path&) { return true; });
    Preferences::SetFloat("volume", 1);
    Step(5);
    // Five frames pass after the failed write, yet it is logged once, so a failure must not be
    // reported anew on each frame.
    EXPECT_EQ(Logged("Could not save the preferences"), 1);

    Files::FailWrites({});
    Preferences::Save();
    // Reload goes back to the stored file, so finding 1 afterwards proves that Save wrote the
    // value whose first write failed.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // The value was stored as a float. Asking for an int does not convert it but gives the
    // fallback, -1.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);

    // JSON cut off in the middle stands for a damaged file: its values are dropped, and its text
    // is kept under another name.
    Files::Replace(DataFolder() / "preferences.json", "{\"vol");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("volume"));
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), "{\"vol");
}

TEST_F(Platform, SettingsAreReadByDottedKeys)
{
    Files::Replace(DataFolder() / "settings.yaml", "ads: {delay: 0.50, fill: false, version: 1.10, tries: many}");
    Settings::Reload();
    EXPECT_EQ(Settings::GetFloat("ads.delay"), 0.5f);
    EXPECT_FALSE(Settings::GetBool("ads.fill", true));
    // Read as a number, 1.10 would lose its last zero, so the text must come through as it was
    // written.
    EXPECT_EQ(Settings::GetString("ads.version"), "1.10");
    EXPECT_EQ(Settings::GetInt("ads.tries", 3), 3);
    EXPECT_FALSE(Settings::Has("ads.delay.deeper"));
}

TEST_F(Platform, OnlyWebAddressesAreOpened)
{
    EXPECT_TRUE(Application::OpenUrl("https://example.com/?a=$(b)"));
    for (const char* bad : {"file:///etc/passwd", "--help", "", "https://a\nb"})
        EXPECT_FALSE(Application::OpenUrl(bad)) << bad;
}

TEST_F(Platform, OnlyPagesInsideTheContentFolderAreOpenedAsPages)
{
    std::string opened;
    Application::OnUrlOpened.Subscribe(Owner::Process(), [&opened](const std::string& url) { opened = url; });
    EXPECT_TRUE(Application::OpenContentPage("legal/privacy.en.html"));
    EXPECT_TRUE(opened.starts_with("file:///")) << opened;
    EXPECT_TRUE(opened.ends_with("/content/legal/privacy.en.html")) << opened;
    for (const char* bad :
         {"", "legal", "legal/absent.html", "../CMakeLists.txt", "legal/../../CMakeLists.txt", "/etc/passwd"})
        EXPECT_FALSE(Application::OpenContentPage(bad)) << bad;
    // The handler holds a reference to the local string, and its owner is not tied to this test,
    // so it has to be removed before the string goes.
    Application::OnUrlOpened.UnsubscribeAll(Owner::Process());
}

TEST_F(Platform, WorkFromOtherThreadsArrivesOnTheMainThreadUnlessItsOwnerIsGone)
{
    Lifetime kept, ended;
    int calls = 0;
    // Adds one only when it runs on the main thread, so a call on the wrong thread shows up as a
    // missing count.
    const auto count = [&] { calls += MainThread::IsCurrent(); };
    std::jthread([&] {
        MainThread::Post(&kept, count);
        MainThread::Post(&ended, count);
    }).join();

    bool ranElsewhere = false;
    Application::SetHeadless(false);
    Background::Run([&] { ranElsewhere = !MainThread::IsCurrent(); }, {&kept, count});
    Application::SetHeadless(true);
    Background::Run([] { throw std::runtime_error("work failed"); }, {&ended, count});
    ExpectError("work failed");

    // Ends the second owner's lifetime while its callbacks still wait for a Step. Of the callbacks
    // handed over, the two of `kept` remain, one posted and one following background work, hence
    // 2.
    ended.RenewLifetime();
    Background::Finish();
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ranElsewhere);
}

TEST_F(Platform, ACaptureIsUprightAndFollowsTheScreenSize)
{
    Window::AddPainter(
        [] {
            glEnable(GL_SCISSOR_TEST);
            // GL counts rows from the bottom, so this paints the top two: rows 38 and 39 of 40.
            // Finding red at the highest y shows that a snapshot's rows run upwards too.
            glScissor(0, Screen::Height() - 2, Screen::Width(), 2);
            glClearColor(1, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        },
        9999);
    for (const Vec2i size : {Vec2i(30, 40), Vec2i(90, 161)}) {
        Screen::SetSize(size);
        const Snapshot snapshot = Window::Capture();
        ASSERT_EQ(snapshot.size, size);
        EXPECT_EQ(snapshot.At(size.x - 1, size.y - 1), Color::Red);
        EXPECT_NE(snapshot.At(0, 0), Color::Red);
    }
}

TEST_F(Platform, ASavedCaptureReadsBackTheSameAndABadFileReadsEmpty)
{
    Screen::SetSize({20, 30});
    const Snapshot snapshot = Window::Capture();
    const ScratchFolder folder;
    ASSERT_TRUE(snapshot.Save(folder.path / "picture.png"));
    const Snapshot loaded = Snapshot::Load(folder.path / "picture.png");
    EXPECT_EQ(loaded.size, snapshot.size);
    EXPECT_EQ(loaded.pixels, snapshot.pixels);

    ASSERT_TRUE(Files::Replace(folder.path / "cut.png", "\x89PNG"));
    ExpectError("Could not read");
    EXPECT_TRUE(Snapshot::Load(folder.path / "cut.png").pixels.empty());
}

} // namespace

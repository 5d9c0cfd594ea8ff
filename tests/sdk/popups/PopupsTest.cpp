/*
 * Drives the show and hide animation of a popup, then the update popup from request to answer. The
 * Director fixture builds a small popup and initialises its director; the tests start a request,
 * move the clock part of the way and compare fade, scale and the recorded callbacks. The update
 * popup tests work through the real scene, tapping its buttons and collecting the results that
 * come back.
 */
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "sdk/core/App.h"
#include "sdk/core/AppUpdateNotifyManager.h"
#include "sdk/popups/ShowHideDirector.h"
#include "tests/support/EngineTest.h"

namespace Orvanta {
namespace {

using EResult = AppUpdateNotifyManager::EResult;

// A quarter second, with a show curve that overshoots.
class Director : public EngineTest {
protected:
    // The root is declared before the three members that are looked up in it, so it is built
    // before they are initialised. Doubled braces in the text come out as single ones; the lone {}
    // takes the normalized flag.
    explicit Director(bool normalized = false)
        : root(InstantiateYaml(fmt::format(R"(
name: Popup
Canvas: {{}}
CanvasGroup: {{}}
ShowHideDirector:
  _canvasGroupList: [.]
  _imageList: [Panel]
  _transforms: [Panel]
  _duration: 0.25
  _curveForShow: [[0, 0], [0.5, 1.2], [1, 1]]
  _curveForHide: [[0, 0], [1, 1]]
  _normalizedProgress: {}
  _controllableInteractable: true
children:
  - {{name: Panel, Image: {{}}}}
)",
                                           normalized))),
          director(root->GetComponent<ShowHideDirector>()), group(root->GetComponent<CanvasGroup>()),
          panel(root->GetTransform()->Find("Panel"))
    {
        director->Init();
    }

    // The name is taken by value and copied into the callback, which may run long after the
    // caller's argument is gone.
    Action Note(std::string name)
    {
        return {root, [this, name] { calls.push_back(name); }};
    }
    float ImageAlpha() const { return panel->GetComponent<Image>()->GetColor().a; }

    Ref<SceneObject> root;
    Ref<ShowHideDirector> director;
    Ref<CanvasGroup> group;
    Ref<Transform> panel;
    std::vector<std::string> calls;
};

TEST_F(Director, RepeatedRequestsAreIgnoredAndAnInterruptedOneCallsBackOnce)
{
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(panel->LocalScale(), Vec3(0));

    // The first request animates even when it asks for the state the director starts in.
    director->Hide(Note("first hide"));
    EXPECT_TRUE(calls.empty());
    // 0.3 is past the 0.25 s duration, so the animation has ended and its callback has run.
    Advance(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"first hide"});
    EXPECT_FALSE(group->Interactable);

    director->Show(Note("show"));
    // A show is already under way, so this request is dropped together with its callback: "again"
    // never reaches the list.
    director->Show(Note("again"));
    // Half of the duration: the fade stands near 0.5, while the show curve is near its 1.2 peak.
    Advance(0.125);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.1f);
    EXPECT_NEAR(ImageAlpha(), 0.5f, 0.1f);
    EXPECT_GT(panel->LocalScale().x, 1) << "the scale follows the curve, the fade does not";
    EXPECT_FALSE(group->Interactable) << "only the end of a show makes it interactable";

    // Interrupting the show completes it first: its callback runs inside this call and the alpha
    // jumps from about 0.5 to 1 before the hide begins.
    director->Hide(Note("hide"));
    EXPECT_EQ(calls.back(), "show");
    EXPECT_EQ(group->Alpha(), 1) << "a hide starts from the shown pose";
    Advance(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first hide", "show", "hide"}));
    EXPECT_EQ(std::tuple(group->Alpha(), ImageAlpha(), panel->LocalScale()), std::tuple(0.f, 0.f, Vec3(0)));

    // With no duration the show ends inside the call, so the checks below need no Advance.
    director->SetDuration(0);
    director->Show(Note("at once"));
    EXPECT_EQ(calls.back(), "at once");
    EXPECT_TRUE(group->Interactable && group->BlocksRaycasts);
}

class NormalizedDirector : public Director {
protected:
    NormalizedDirector() : Director(true) {}
};

TEST_F(NormalizedDirector, HidesToFullScale)
{
    director->Show({}, true);
    director->Hide();
    // In normalized mode the scale follows the hide curve upwards, about 0.5 at half time and 1 at
    // the end, while the alpha still falls to 0.
    Advance(0.125);
    EXPECT_NEAR(panel->LocalScale().x, 0.5f, 0.1f);
    Advance(0.2);
    EXPECT_EQ(std::tuple(group->Alpha(), panel->LocalScale()), std::tuple(0.f, Vec3(1)));
}

using UpdatePopup = EngineTest;

TEST_F(UpdatePopup, AnOptionalOneClosesOnAnswerAndAForcedOneStays)
{
    App::SetLanguage(SystemLanguage::Dutch);
    std::vector<EResult> answers;
    const Callback<EResult> note{Owner::Process(), [&](EResult result) { answers.push_back(result); }};

    AppUpdateNotifyManager::ShowPopup(false, note);
    EXPECT_TRUE(AppUpdateNotifyManager::IsVisiblePopup);
    EXPECT_EQ(Reads("AppUpdateNotifyPopupView/Panel/Content/Message"), "This feature requires an update.");
    // The popup is already up, so this request is answered at once and the first one stays open.
    // That is why AlreadyShowing comes before NotNow in the list.
    AppUpdateNotifyManager::ShowPopup(false, note);
    Tap("AppUpdateNotifyPopupView/Panel/Content/Buttons/Not Now");
    EXPECT_EQ(answers, (std::vector{EResult::AlreadyShowing, EResult::NotNow}));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup);
    EXPECT_FALSE(Sees("AppUpdateNotifyPopupView"));

    answers.clear();
    AppUpdateNotifyManager::ShowPopup(true, note);
    // Without the other button the layout centres this one in the next frame.
    Step();
    EXPECT_EQ(Reads("AppUpdateNotifyPopupView/Panel/Content/Message"),
              "A new version has been released. Please update to continue playing.");
    EXPECT_FALSE(Sees("AppUpdateNotifyPopupView/Panel/Content/Buttons/Not Now"));
    EXPECT_FALSE(Sees("AppUpdateNotifyPopupView/Device Id"));
    // An Update answer leaves the forced popup open, so the same button can be tapped and answered
    // again a second later.
    for (int press = 0; press < 2; ++press) {
        Tap("AppUpdateNotifyPopupView/Panel/Content/Buttons/Update");
        Advance(1);
    }
    AppUpdateNotifyManager::ShowPopup(true, note);
    EXPECT_EQ(answers, (std::vector{EResult::Update, EResult::Update, EResult::AlreadyShowing}));
    EXPECT_TRUE(Sees("AppUpdateNotifyPopupView"));
}

} // namespace
} // namespace Orvanta

/*
 * Checks how the loading cover and the toast treat overlapping requests: which callbacks run, in
 * what order, and what remains on screen. The callbacks append their names to a list, so a single
 * comparison shows both order and omissions. Simulated time is advanced to just before and just
 * after a fade or toast should end.
 */
#include "engine/scene/Prefab.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "sdk/popups/SimpleLoadingView.h"
#include "sdk/popups/SimpleToastMessage.h"
#include "tests/support/EngineTest.h"

namespace Orvanta {
namespace {

// The settings fade in and out in a quarter of a second.
class LoadingView : public EngineTest {
protected:
    LoadingView() : view(Instantiate(Prefab<SimpleLoadingView>("sdk/loading_view")))
    {
        view->Init(Assets::Load<SimpleLoadingSettings>("sdk/Loading Settings"));
    }

    Ref<SceneObject> Part(std::string_view name) const { return view->GetTransform()->Find(name)->GetSceneObject(); }
    float FullAlpha() const { return Part("Full")->GetComponent<CanvasGroup>()->Alpha(); }

    Ref<SimpleLoadingView> view;
    std::vector<std::string> calls;
    // The name is copied into the action, because the callback may run long after this call has
    // returned.
    Action Note(std::string name)
    {
        return {view, [this, name] { calls.push_back(name); }};
    }
};

TEST_F(LoadingView, ASecondShowAnswersAtOnceAndAHideMidwayFadesBackFromWhereItWas)
{
    EXPECT_FALSE(Part("Full")->IsActiveSelf());
    view->ShowFullOfScreen(Note("first"));
    view->ShowFullOfScreen(Note("second"));
    // The cover is already on its way, so the second caller is answered immediately while the
    // first still waits for the fade in.
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_TRUE(Part("Full")->IsActiveSelf());

    // Half of the quarter second, so the alpha should be near 0.5.
    Advance(0.125);
    const float reached = FullAlpha();
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 0.7f);
    view->HideFullOfScreen(Note("hidden"));
    // Hiding cuts the fade in short, yet its waiting callback still runs; otherwise the first
    // caller would never hear back.
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(view->IsVisibleFullOfScreen);

    // The fade out takes its whole quarter second however far the fade in had come.
    Advance(0.2);
    // At the speed of the fade in, half the alpha would be gone after 0.125 s. Something left
    // after 0.2 s shows the full duration is used; 0.3 s is past it.
    EXPECT_GT(FullAlpha(), 0);
    EXPECT_LT(FullAlpha(), reached);
    Advance(0.1);
    EXPECT_EQ(FullAlpha(), 0);
    EXPECT_FALSE(Part("Full")->IsActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "hidden"}));

    // With nothing left to hide, the callback comes back without waiting.
    view->HideFullOfScreen(Note("again"));
    EXPECT_EQ(calls.back(), "again");
}

TEST_F(LoadingView, TheFullCoverWinsOverTheSpinningIcon)
{
    view->ShowPartsOfScreen();
    EXPECT_TRUE(Part("Light")->IsActiveSelf());
    Advance(0.25);
    // A turn a second, clockwise: after a quarter second the icon's right points down.
    const Vec3 right = Part("Light/Icon")->GetTransform()->LocalRotation() * Vec3(1, 0, 0);
    // Turning (1, 0, 0) by 90 degrees clockwise gives (0, -1, 0).
    EXPECT_NEAR(right.x, 0, 0.1f);
    EXPECT_NEAR(right.y, -1, 0.1f);

    view->ShowFullOfScreen();
    EXPECT_FALSE(view->IsVisiblePartsOfScreen);
    EXPECT_FALSE(Part("Light")->IsActiveSelf());
    // While the full cover is up a request for the icon is dropped, not queued; it has to be made
    // again once the cover has gone.
    view->ShowPartsOfScreen();
    EXPECT_FALSE(view->IsVisiblePartsOfScreen);

    view->HideFullOfScreen();
    Advance(0.5);
    view->ShowPartsOfScreen();
    EXPECT_TRUE(view->IsVisiblePartsOfScreen);
    // The spin starts over from upright; its first step falls in this frame.
    EXPECT_NEAR((Part("Light/Icon")->GetTransform()->LocalRotation() * Vec3(1, 0, 0)).x, 1, 0.01f);
}

using Toast = EngineTest;

// The content's settings move the toast 400 units below its authored place.
TEST_F(Toast, ANewMessageReplacesTheLastWhoseCallbackIsDropped)
{
    std::vector<std::string> calls;
    const auto note = [&](std::string name) {
        return Action(Owner::Process(), [&calls, name] { calls.push_back(name); });
    };
    // This request is refused: it makes no view, and its callback is not run either, as the list
    // is still empty further down.
    SimpleToastMessage::Show("", note("empty"));
    EXPECT_FALSE(SceneObject::Find("SimpleToastMessageView"));

    SimpleToastMessage::Show("first", note("first"));
    const Ref<SceneObject> toast = SceneObject::Find("SimpleToastMessageView");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->GetTransform()->Find("Align")->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(0, -400));
    Advance(1);
    SimpleToastMessage::Show("second", note("second"));
    // Read through the object found earlier, which shows that the second message reuses the same
    // view.
    EXPECT_EQ(toast->GetTransform()->Find("Align/Item/Message")->GetComponent<Text>()->GetText(), "second");
    Advance(2.3);
    // A toast calls back between 2.3 and 2.6 s after its own Show. The first was shown a second
    // earlier, so its callback would have come by now had it not been dropped.
    EXPECT_TRUE(calls.empty());
    Advance(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

} // namespace
} // namespace Orvanta

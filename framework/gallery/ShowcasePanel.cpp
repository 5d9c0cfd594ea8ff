/*
 * Runs a popup whose gestures, collisions and reachability check travel through event channels
 * instead of going straight to their effects. OnCreate connects both halves: listeners on the
 * input components raise channels, and handlers on those channels change the status text or start
 * a tween. BeforeShow plays the entrance and raises the reachability result, so it relies on the
 * subscriptions that OnCreate has made. The running totals live in the panel and are not reset
 * when it is shown again. A separate component queues a timed note for display.
 */
#include "engine/content/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "framework/events/GameEvent.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/scenes/SceneTransition.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIQueue.h"
#include "framework/ui/UIWidget.h"
#include "framework/utilities/CollisionEventLauncher.h"
#include "framework/utilities/Helper.h"
#include "framework/utilities/InternetReachabilityService.h"
#include "framework/utilities/SwipeEventListeners.h"
#include "framework/utilities/TapEventListeners.h"

namespace Kestra {

/// A note that waits in the queue until every panel has closed.
class QueuedToast : public Component, public IQueueableUIView {
    ENGINE_TYPE(QueuedToast, Component)

public:
    void Enqueue() { UIQueue::Instance->AddUIToQueue(this); }
    // Asks the routine's handle, so the note counts as unfinished until its hiding is over too,
    // not just the wait.
    bool Completed() const override { return !_showing.IsRunning(); }
    void StartAction() override { _showing = StartRoutine(Show()); }

private:
    Routine Show()
    {
        co_await m_Widget->Show();
        // Counted from the moment the widget's Show has finished, so the note is on screen for
        // longer than `m_Seconds` in all.
        co_await Seconds(m_Seconds);
        co_await m_Widget->Hide();
    }

    Ref<UIWidget> m_Widget;
    float m_Seconds = 1.5f;
    RoutineHandle _showing;
};

REGISTER(QueuedToast, m_Widget, m_Seconds, Enqueue);

/// The gallery's popup, which puts to work what the game itself leaves unused.
class ShowcasePanel : public UIPanel {
    ENGINE_TYPE(ShowcasePanel, UIPanel)

    void OnCreate() override;
    void BeforeShow() override;
    void AddMeat(int amount);
    void Reload();
    void Nudge(Vec2 direction);

    Ref<Timeline> m_Entrance;
    Ref<Text> m_Amount;
    Ref<Text> m_Status;
    Ref<GameEventInt> m_MeatFound;
    // The panel's own gestures go out on channels too, so that anything else in the scene may listen.
    Ref<GameEventBool> m_HarbourChecked;
    Ref<GameEventGameObject> m_BuoyBumped;
    Ref<GameEventVector2> m_ChestSwiped;
    Ref<GameEventTransform> m_ChestTapped;
    // Raised from buttons with their stored values.
    Ref<GameEventFloat> m_RaysFlared;
    Ref<GameEventVector3> m_ChestShaken;
    Ref<Transform> m_Chest;
    Ref<Transform> m_Rays;
    Ref<SwipeEventListeners> m_Swipes;
    Ref<TapEventListeners> m_Taps;
    Ref<CollisionEventLauncher> m_Bumper;
    Prefab<SceneLoader> m_Loader;
    Prefab<SceneTransition> m_Transition;
    LocalizedString m_OnlineText, m_OfflineText, m_SwipedText, m_TappedText;

    // The full total, also while the text is still counting up towards it.
    int _meat = 0;
    // Grows with each raise of `m_BuoyBumped`, whoever raises it. The handler of
    // `m_HarbourChecked` reads it, so a new count appears only when that channel is raised again.
    int _bumps = 0;
    Tween _counting;
    Tween _nudging;
};

REGISTER(ShowcasePanel, m_Entrance, m_Amount, m_Status, m_MeatFound, m_HarbourChecked, m_BuoyBumped, m_ChestSwiped,
         m_ChestTapped, m_RaysFlared, m_ChestShaken, m_Chest, m_Rays, m_Swipes, m_Taps, m_Bumper, m_Loader,
         m_Transition, m_OnlineText, m_OfflineText, m_SwipedText, m_TappedText, Reload);

void ShowcasePanel::OnCreate()
{
    UIPanel::OnCreate();
    m_MeatFound->Event.Subscribe(this, &ShowcasePanel::AddMeat);
    m_HarbourChecked->Event.Subscribe(
        this, [this](bool online) { m_Status->SetText(online ? m_OnlineText : m_OfflineText, _bumps); });
    m_BuoyBumped->Event.Subscribe(this, [this](Ref<SceneObject>) { ++_bumps; });
    m_ChestSwiped->Event.Subscribe(this, &ShowcasePanel::Nudge);
    m_ChestTapped->Event.Subscribe(this, [this](Ref<Transform> chest) {
        m_Status->SetText(m_TappedText);
        Tween::PunchScale(chest, 0.15f, 0.4f).Unscaled();
    });
    // The strength scales the punch: 2 gives a size of 0.2.
    m_RaysFlared->Event.Subscribe(
        this, [this](float strength) { Tween::PunchScale(m_Rays, 0.1f * strength, 0.6f, 4).Unscaled(); });
    m_ChestShaken->Event.Subscribe(this,
                                   [this](Vec3 strength) { Tween::PunchPosition(m_Chest, strength, 0.5f).Unscaled(); });

    m_Bumper->OnCollisionEnterEvent.Subscribe(this, [this] { m_BuoyBumped->Raise(m_Bumper->GetSceneObject()); });
    m_Taps->TapEvent.Subscribe(this, [this] { m_ChestTapped->Raise(m_Chest); });
    // The status text is set here, while the movement goes by way of the channel: Up becomes (0,
    // 1), and Nudge turns that into a punch of (0, 40). A direction that is none of the four gives
    // a zero vector.
    m_Swipes->SwipeEvent.Subscribe(this, [this](Vec2, SwipeEventListeners::Direction direction) {
        m_Status->SetText(m_SwipedText, EnumName(direction));
        using enum SwipeEventListeners::Direction;
        const Vec2 toward = direction == Up      ? Vec2(0, 1)
                            : direction == Down  ? Vec2(0, -1)
                            : direction == Left  ? Vec2(-1, 0)
                            : direction == Right ? Vec2(1, 0)
                                                 : Vec2(0, 0);
        m_ChestSwiped->Raise(toward);
    });
}

void ShowcasePanel::BeforeShow()
{
    m_Entrance->Play();
    // Raised at each showing, so the status follows the present connection and picks up the bumps
    // counted since the last time.
    m_HarbourChecked->Raise(InternetReachabilityService::IsInternetReachable());
}

void ShowcasePanel::Nudge(Vec2 direction)
{
    // Finishing the old punch puts the chest back at rest before the next one starts from there.
    // Killing it halfway would leave the chest displaced, and quick swipes would make it drift.
    _nudging.CompleteAndKill();
    _nudging = Tween::PunchAnchored(RectOf(m_Chest), direction * 40, 0.45f, 6).Unscaled();
}

void ShowcasePanel::AddMeat(int amount)
{
    // The old count may stop halfway, since the new one starts from the full total. With 10 in
    // `_meat`, adding 5 counts from 10 to 15; adding 3 during that counts from 15 to 18.
    _counting.Kill();
    _counting = Helper::AnimateNumberForTextRoundUp(m_Amount, _meat, _meat + amount, 0.6f).Unscaled();
    _meat += amount;
}

void ShowcasePanel::Reload()
{
    // Made only now, so that the gallery starts uncovered.
    if (!SceneTransition::Instance)
        Instantiate(m_Transition);
    // The instance is used right below, so the loader must have registered itself by the time
    // Instantiate returns.
    if (!SceneLoader::Instance)
        Instantiate(m_Loader);
    SceneLoader::Instance->ReloadCurrentScene();
}

} // namespace Kestra

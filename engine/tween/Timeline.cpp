/*
 * Turns authored steps into one sequence and plays it. `Play` restarts that sequence or, if there
 * is none, has `Build` make it; `Build` passes each step and target to `AddTweens`, which walks
 * the `Channels` table and inserts tweens for the values named. Values in `from` also get an entry
 * in `m_Entrances`, which outlives the sequence and keeps the value at rest. Entries are found by
 * position alone, so each build must meet steps, targets and channels in the same order.
 * `Validate` reads the same table to report targets that lack what a step changes.
 */
#include "engine/tween/Timeline.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <ranges>

namespace Engine {
namespace {

using Target = const Ref<Transform>&;

/// One member of `TimelineValues`, and what it stands for on an object.
struct Channel {
    enum class Kind { Plain, Move, Turn, Instant };

    const char* name;
    std::optional<TweenValue> (*valueIn)(const TimelineValues&);
    TweenProperty (*propertyOf)(Target);
    Kind kind = Kind::Plain;
};

template<auto Member>
std::optional<TweenValue> ValueIn(const TimelineValues& values)
{
    return values.*Member ? std::optional<TweenValue>(*(values.*Member)) : std::nullopt;
}

TweenProperty AlphaOf(Target target)
{
    if (const Ref<CanvasGroup> group = target->GetComponent<CanvasGroup>())
        return TweenProperty::Alpha(group);
    return TweenProperty::Alpha(target->GetComponent<Graphic>());
}

TweenProperty FieldOfViewOf(Target target)
{
    return TweenProperty::Bind(
        target->GetComponent<VirtualCamera>(), [](VirtualCamera& camera) { return camera.FieldOfView; },
        [](VirtualCamera& camera, float degrees) { camera.FieldOfView = degrees; });
}

TweenProperty PriorityOf(Target target)
{
    return TweenProperty::Bind(
        target->GetComponent<VirtualCamera>(),
        [](VirtualCamera& camera) { return static_cast<float>(camera.Priority()); },
        [](VirtualCamera& camera, float priority) { camera.SetPriority(Numbers::RoundToInt(priority)); });
}

TweenProperty ActiveOf(Target target)
{
    // Tweens work on numbers, so 1 stands for active and 0 for inactive; on the way back anything
    // but 0 activates.
    return TweenProperty::Bind(
        target->GetSceneObject(), [](SceneObject& object) { return object.IsActiveSelf() ? 1.0f : 0.0f; },
        [](SceneObject& object, float active) { object.SetActive(active != 0); });
}

constexpr Channel Channels[] = {
    {"position", ValueIn<&TimelineValues::position>, TweenProperty::LocalPosition, Channel::Kind::Move},
    {"rotation", ValueIn<&TimelineValues::rotation>, TweenProperty::LocalEuler, Channel::Kind::Turn},
    {"scale", ValueIn<&TimelineValues::scale>, TweenProperty::Scale},
    {"anchored", ValueIn<&TimelineValues::anchored>,
     [](Target target) { return TweenProperty::AnchoredPosition(RectOf(target)); }, Channel::Kind::Move},
    {"size", ValueIn<&TimelineValues::size>, [](Target target) { return TweenProperty::SizeDelta(RectOf(target)); }},
    {"alpha", ValueIn<&TimelineValues::alpha>, AlphaOf},
    {"color", ValueIn<&TimelineValues::color>,
     [](Target target) { return TweenProperty::Tint(target->GetComponent<Graphic>()); }},
    {"fill", ValueIn<&TimelineValues::fill>,
     [](Target target) { return TweenProperty::FillAmount(target->GetComponent<Image>()); }},
    {"fieldOfView", ValueIn<&TimelineValues::fieldOfView>, FieldOfViewOf},
    {"priority", ValueIn<&TimelineValues::priority>, PriorityOf, Channel::Kind::Instant},
    {"active", ValueIn<&TimelineValues::active>, ActiveOf, Channel::Kind::Instant},
};

Tween TweenTo(const TimelineStep& step, Channel::Kind kind, const TweenProperty& property, TweenValue end)
{
    if (kind == Channel::Kind::Turn)
        return Tween::Turn(property, end.As<Vec3>(), step.seconds, step.rotateMode);
    if (kind == Channel::Kind::Move && step.jump != 0)
        return Tween::Jump(property, end, step.jump, 1, step.seconds);
    // Instant channels ignore the step's seconds, as an activation or a camera's priority should
    // switch at once.
    return Tween::Of(property, end, kind == Channel::Kind::Instant ? 0 : step.seconds);
}

} // namespace

REGISTER(Timeline, m_Steps, m_Unscaled, m_PlayOnEnable, m_Loops, m_LoopType, OnFinished, Play, Restart, Pause, Resume,
         Reverse, Skip, Rewind);

Sequence Timeline::Play()
{
    // Either way the starts are written below. If two steps begin the same alpha at 0 and then at
    // 1, the loop writes 1 first and 0 last, so the object shows 0.
    if (m_Sequence)
        m_Sequence.Restart();
    else
        Build();
    // Backwards, so that the first step that names a value has the last word.
    for (const Entrance& entrance : std::views::reverse(m_Entrances))
        entrance.property.Set(entrance.from);
    return m_Sequence;
}

void Timeline::OnEnable()
{
    // `Play` starts over, so enabling again does not resume from where `OnDisable` paused.
    if (m_PlayOnEnable)
        Play();
}

void Timeline::OnDisable()
{
    if (m_PlayOnEnable)
        Pause();
}

std::vector<Ref<Transform>> Timeline::TargetsOf(const TimelineStep& step) const
{
    // The list wins over the single target, and only an unset handle falls back to the timeline's
    // own transform.
    if (!step.targets.empty())
        return step.targets;
    return {step.target.GetHandle().IsSet() ? Ref<Transform>(step.target) : GetTransform()};
}

void Timeline::Build()
{
    m_Sequence = Sequence::Create(this).Keep().Unscaled(m_Unscaled).SetLoops(m_Loops, m_LoopType);
    m_Sequence.OnComplete(this, [this] { OnFinished.Raise(); });
    std::size_t entrance = 0;
    for (const TimelineStep& step : m_Steps) {
        // With `at` 1 and `stagger` 0.2, three targets start at 1, 1.2 and 1.4, while the step's
        // signal is inserted once, at 1.
        float at = step.at;
        for (const Ref<Transform>& target : TargetsOf(step)) {
            AddTweens(step, target, at, entrance);
            at += step.stagger;
        }
        // The callback refers to the step inside `m_Steps`, so that vector must not change while
        // the sequence can still run.
        m_Sequence.InsertCallback(step.at, this, [&step] { step.signal.Raise(); });
    }
}

void Timeline::AddTweens(const TimelineStep& step, Ref<Transform> target, float at, std::size_t& entrance)
{
    // Loops are set before the insertion, because a sequence takes a tween over with the loops it
    // has at that moment.
    const auto insert = [&](Tween tween) {
        if (step.ease)
            tween.SetEase(*step.ease);
        m_Sequence.Insert(at, tween.SetLoops(step.loops, step.loopType));
    };
    for (const Channel& channel : Channels) {
        // A null target gets an empty property instead of ending the call, so `entrance` still
        // advances and later entries keep their positions.
        const TweenProperty property = target ? channel.propertyOf(target) : TweenProperty();
        const std::optional<TweenValue> to = channel.valueIn(step.to);
        if (const std::optional<TweenValue> from = channel.valueIn(step.from)) {
            // Kept from the first build, since a timeline that was killed leaves things half way.
            if (entrance == m_Entrances.size())
                m_Entrances.push_back({property, *from, property.Get()});
            Entrance& start = m_Entrances[entrance++];
            // In a relative step both ends are offsets from the rest value. At rest on 100, a
            // `from` of -50 starts at 50; without a `to` it ends at 100, with a `to` of 20 at 120.
            const Vec4 base = step.relative ? start.rest.lanes : Vec4(0);
            start.from = base + from->lanes;
            // `From` writes the start to the object at once, so the present value is read first
            // and put back below. Otherwise a later step's entrance on the same property would
            // record this start as its rest.
            const TweenValue before = property.Get();
            insert(TweenTo(step, channel.kind, property, to ? base + to->lanes : start.rest).From(start.from));
            // Later steps must still see the value at rest.
            if (channel.kind != Channel::Kind::Instant)
                property.Set(before);
        } else if (to) {
            const Tween tween = TweenTo(step, channel.kind, property, *to);
            // No rest value is used here: the offset counts from where the value stands when the
            // tween begins.
            insert(step.relative ? tween.Relative() : tween);
        }
        if (const std::optional<TweenValue> punch = channel.valueIn(step.punch))
            insert(Tween::Punch(property, *punch, step.seconds, step.vibrato, 1));
        if (const std::optional<TweenValue> strength = channel.valueIn(step.shake))
            insert(Tween::Shake(property, *strength, step.seconds, step.vibrato, 90, true));
    }
}

void Timeline::Validate(Problems& problems) const
{
    for (const TimelineStep& step : m_Steps) {
        for (const Channel& channel : Channels) {
            // One mention in any of the four value sets is enough. The check below then relies on
            // a property being false when the target has nothing to bind, and passes over null
            // targets.
            const bool named = channel.valueIn(step.from) || channel.valueIn(step.to) || channel.valueIn(step.punch) ||
                               channel.valueIn(step.shake);
            for (const Ref<Transform>& target : TargetsOf(step))
                if (named && target && !channel.propertyOf(target))
                    problems.Error("the step at {} s changes the {} of '{}', which has none", step.at, channel.name,
                                   target->Name());
        }
    }
}

} // namespace Engine

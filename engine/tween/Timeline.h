#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Engine {

/// The values that a step names; it leaves the others alone. Positions and rotations are local.
struct TimelineValues {
    std::optional<Vec3> position, rotation, scale;
    std::optional<Vec2> anchored, size;
    /// Of the object's canvas group, or else of its graphic.
    std::optional<float> alpha;
    std::optional<Color> color;
    std::optional<float> fill;
    /// Of its virtual camera; a higher priority than the others' cuts to it.
    std::optional<float> fieldOfView, priority;
    std::optional<bool> active;

    FIELDS(position, rotation, scale, anchored, size, alpha, color, fill, fieldOfView, priority, active)
};

struct TimelineStep {
    float at = 0;
    float seconds = 0;
    /// Without either, the timeline's own object. Each of `targets` starts `stagger` after the one before.
    OptionalRef<Transform> target;
    std::vector<Ref<Transform>> targets;
    float stagger = 0;

    /// A value in `from` is applied as the timeline starts, and without a `to` it comes back to where it first stood.
    TimelineValues from, to;
    TimelineValues punch, shake;
    bool relative = false;
    /// Makes a move an arc of this height.
    float jump = 0;
    RotateMode rotateMode = RotateMode::Shortest;
    int vibrato = 10;
    std::optional<Ease> ease;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    Event<> signal;

    FIELDS(at, seconds, target, targets, stagger, from, to, punch, shake, relative, jump, rotateMode, vibrato, ease,
           loops, loopType, signal)
};

/// An authored sequence of tweens, camera cuts, activations and signals: a screen's flourish or a whole cut scene.
class Timeline : public Component {
    ENGINE_TYPE(Timeline, Component)

public:
    /// From the beginning, also when it is already playing.
    Sequence Play();
    Sequence Restart() { return Play(); }
    /// Called from a signal, it holds back whatever comes after that signal.
    void Pause() { m_Sequence.Pause(); }
    void Resume() { m_Sequence.PlayForward(); }
    /// Runs back to the beginning, without signals.
    void Reverse() { m_Sequence.PlayBackwards(); }
    /// Jumps to the end, sending the signals that are left.
    void Skip() { m_Sequence.Complete(); }
    /// Puts everything back to the beginning and stays there.
    void Rewind() { m_Sequence.Rewind(); }

    bool IsPlaying() const { return m_Sequence.IsPlaying(); }
    /// Stopped part of the way.
    bool IsPaused() const { return m_Sequence && !IsPlaying() && !m_Sequence.IsComplete(); }
    float Elapsed() const { return m_Sequence.Elapsed(); }

    Event<> OnFinished;

    void Validate(Problems& problems) const override;

private:
    /// A value that starts at `from`, and what it was before the timeline ever touched it.
    struct Entrance {
        TweenProperty property;
        TweenValue from;
        TweenValue rest;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::vector<Ref<Transform>> TargetsOf(const TimelineStep& step) const;
    void Build();
    void AddTweens(const TimelineStep& step, Ref<Transform> target, float at, std::size_t& entrance);

    std::vector<TimelineStep> m_Steps;
    bool m_Unscaled = false;
    /// Also pauses it while it is off.
    bool m_PlayOnEnable = false;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;

    Sequence m_Sequence;
    std::vector<Entrance> m_Entrances;
};

} // namespace Engine

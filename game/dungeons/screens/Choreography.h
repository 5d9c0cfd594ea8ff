#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// Animates parts of a screen relative to their homes: the poses that they had when first seen.
class Choreography {
public:
    using Part = Ref<RectTransform>;
    struct Timing {
        float at, seconds;
        Ease ease = Ease::OutCubic;
    };

    /// Ends the running timeline where it is, and starts an empty one in real time.
    Sequence Begin(Owner owner, float speed = 1);
    /// Adds the following steps to someone else's timeline.
    void Follow(Sequence timeline) { _timeline = timeline; }
    void Stop() { _timeline.Kill(); }
    void RestoreHomes();

    // At once. Positions are offsets from home; scales and alphas are factors.
    void Place(Part part, Vec2 offset);
    void Size(Part part, Vec2 factor);
    void Show(Part part, float factor);

    // As steps of the timeline.
    void Move(Part part, Vec2 offset, Timing timing);
    void Scale(Part part, Vec2 factor, Timing timing);
    void Fade(Part part, float factor, Timing timing);
    void Tilt(Part part, float degrees, Timing timing);

private:
    /// Only what has been animated is recorded, so a layout keeps the say over positions.
    struct Home {
        std::optional<Vec2> position;
        std::optional<Vec3> scale;
        std::optional<float> alpha;
    };

    static Ref<CanvasGroup> GroupOf(Part part);
    Vec2 PositionOf(Part part, Vec2 offset);
    Vec3 ScaleOf(Part part, Vec2 factor);
    float AlphaOf(Part part, float factor);
    void Add(Tween step, Timing timing) { _timeline.Insert(timing.at, step.SetEase(timing.ease)); }

    OrderedMap<Part, Home> _homes;
    Sequence _timeline;
};

} // namespace Pelanor

#pragma once

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Pelanor {

/// Animates parts of a screen relative to their homes: the poses that they had when first seen. A missing part is
/// skipped.
class Choreography {
public:
    using Part = Ref<RectTransform>;
    struct Timing {
        float at, seconds;
        Ease ease = Ease::OutCubic;
    };

    /// Ends the running timeline where it is, and starts an empty one in real time.
    Sequence Begin(Owner owner, float speed = 1);
    /// Starts an empty one in real time and leaves the running one be; its owner stops it.
    Sequence BeginAlongside(Owner owner, float speed = 1);
    /// Adds the following steps to someone else's timeline.
    void Follow(Sequence timeline) { _timeline = timeline; }
    void Stop() { _timeline.Kill(); }
    void RestoreHomes();
    /// Records the home pose now, unless it was recorded before.
    void Remember(Part part, bool position = true, bool scale = true, bool alpha = true);
    /// Puts the part back at what was recorded of its home.
    void Restore(Part part, bool position = true, bool scale = true, bool alpha = true);
    Vec3 HomeScaleOf(Part part) { return ScaleOf(part, Vec2(1)); }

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

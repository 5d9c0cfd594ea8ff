/*
 * Builds the tweens that do more than blend from start to goal: shortest turns, jumps, paths,
 * punches and shakes. Each factory makes an ordinary tween and, where needed, hands it a shape.
 * The tween calls the shape's `Begin()` once its start value is known, then `Show()` with the raw
 * progress, to which the shape applies the ease itself. `Distance()` turns a speed into a duration
 * and is asked after `Begin()`, which the path relies on, as it measures itself there.
 */
#include "engine/core/Lists.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace Engine {
namespace {

Tween WithShape(Tween tween, std::unique_ptr<TweenShape> shape)
{
    // Expects a living tween, as the factories below pass it straight from `Of()`.
    TweenState::Find(tween)->shape = std::move(shape);
    return tween;
}

struct ShortestTurn final : TweenShape {
    void Show(const TweenState& tween, float progress) const override
    {
        const float share = tween.EasedAt(progress);
        // An offset says by itself which way to turn and how far.
        if (tween.relative || tween.loopType == LoopType::Incremental || share == 1)
            return tween.Write(tween.Blend(share));
        // Going from 350 to 10 degrees turns by 20 through zero, where blending the angles would
        // go back by 340. Unclamped, so that an ease may overshoot. A share of exactly 1 was
        // handled above and writes the goal's own angles, not an equivalent set.
        const Quat rotation = Math::SlerpUnclamped(Math::Euler(Vec3(tween.from)), Math::Euler(Vec3(tween.to)), share);
        tween.Write(Vec4(Math::ToEuler(rotation), 0));
    }
    float Distance(const TweenState& tween) const override
    {
        if (tween.relative)
            return TweenShape::Distance(tween);
        // The angle actually turned, so that speed means degrees per second: 350 to 10 is 20
        // degrees, which at 40 per second takes half a second.
        return Math::Angle(Math::Euler(Vec3(tween.from)), Math::Euler(Vec3(tween.to)));
    }
};

struct Hops final : TweenShape {
    Hops(float hopHeight, int hopCount) : height(hopHeight), count(static_cast<float>(std::max(hopCount, 1))) {}

    void Show(const TweenState& tween, float progress) const override
    {
        const float share = tween.EasedAt(progress);
        // `hop` runs from 0 to 1 within a jump, and 4 * hop * (1 - hop) is a parabola that peaks
        // at 1 halfway. With two jumps, a share of 0.25 gives hop 0.5 and thus the full height.
        // The clamp keeps an overshooting ease from starting another jump.
        const float hop = Math::Repeat(Math::Clamp01(share) * count, 1);
        tween.Write(tween.Blend(share) + Vec4(0, 4 * height * hop * (1 - hop), 0, 0));
    }

    float height;
    float count;
};

/// Visits offsets from the start value and comes back. The ease applies to each swing.
struct Swings final : TweenShape {
    struct Swing {
        Vec4 offset;
        float end;
    };

    Swings(std::vector<Vec4> offsets, bool slowDown)
    {
        // The closing zero leads back to the start value and means that `swings` is not empty,
        // which `Show()` relies on.
        offsets.emplace_back(0);
        float end = 0;
        for (const Vec4& offset : offsets) {
            // Ends are running totals in arbitrary units: three swings end at 1, 2, 3, or at 1, 3,
            // 6 when each lasts longer than the one before.
            end += slowDown ? static_cast<float>(swings.size() + 1) : 1;
            swings.push_back({offset, end});
        }
    }

    void Show(const TweenState& tween, float progress) const override
    {
        // Writes the start value itself, so that no rounding error stays behind.
        if (progress >= 1)
            return tween.Write(tween.from);
        const float at = progress * swings.back().end;
        // Finds the first swing that ends at or after this point. With ends 1, 3, 6, progress 0.25
        // is at 1.5: the second swing, a quarter of the way from 1 to 3.
        const auto next = std::ranges::lower_bound(swings, at, {}, &Swing::end);
        const Swing previous = next == swings.begin() ? Swing{Vec4(0), 0} : *std::prev(next);
        const float share = tween.EasedAt(Math::InverseLerp(previous.end, next->end, at));
        tween.Write(tween.from + Math::LerpUnclamped(previous.offset, next->offset, share));
    }

    std::vector<Swing> swings;
};

int SwingCount(int vibrato, float seconds)
{
    // `vibrato` counts swings per second, so 10 over half a second gives 5. The minimum of 2
    // leaves one swing out and one back; the maximum bounds the list.
    return Math::Clamp(Numbers::ToInt(static_cast<float>(vibrato) * seconds), 2, 10000);
}

Vec3 Bezier(Vec3 start, Vec3 first, Vec3 second, Vec3 end, float t)
{
    const float u = 1 - t;
    return start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t);
}

/// Holds every kind of path as Bezier stretches.
class Route final : public TweenShape {
public:
    Route(Ref<Transform> target, std::vector<Vec3> points, PathOptions options)
        : m_Target(target), m_Points(std::move(points)), m_Options(options)
    {
        // `AtPiece()` divides by it.
        m_Options.resolution = std::max(m_Options.resolution, 1);
    }

    void Begin(TweenState& tween) override
    {
        const Vec3 start(tween.from);
        // Offsets must become positions before the stretches are built from them.
        if (tween.relative)
            for (Vec3& point : m_Points)
                point += start;
        if (m_Options.type == PathType::CubicBezier)
            JoinByControls(start);
        else
            JoinThroughPoints(start);

        // Entry i is the length up to piece i, measured in straight lines, so a finer resolution
        // follows curves better. Two stretches at resolution 10 give 21 entries.
        m_Distances = {0};
        for (int piece = 1; piece <= Count(m_Stretches) * m_Options.resolution; ++piece) {
            const auto at = static_cast<float>(piece);
            m_Distances.push_back(m_Distances.back() + Math::Distance(AtPiece(at - 1), AtPiece(at)));
        }
    }

    void Show(const TweenState& tween, float progress) const override
    {
        // Without points there may be no stretch at all, and `AtShare()` needs at least one.
        if (m_Stretches.empty())
            return;
        const float share = tween.EasedAt(progress);
        const Vec3 position = AtShare(share);
        tween.Write(Vec4(position, 0));
        if (m_Options.lookAhead <= 0)
            return;
        const Vec3 ahead = AtShare(share + m_Options.lookAhead) - position;
        const Ref<Transform> parent = m_Target->Parent();
        // A local path lies in the parent's space, so its direction is turned by the parent first.
        m_Target->SetForward(m_Options.local && parent ? parent->TransformDirection(ahead) : ahead);
    }

    float Distance(const TweenState&) const override { return m_Distances.back(); }

private:
    void JoinByControls(Vec3 start)
    {
        Vec3 last = start;
        // Points come in threes: the end of the stretch, then its two control points. An
        // incomplete group is dropped, so seven points make two stretches.
        for (std::size_t i = 0; i + 2 < m_Points.size(); i += 3) {
            m_Stretches.push_back({last, m_Points[i + 1], m_Points[i + 2], m_Points[i]});
            last = m_Points[i];
        }
        // With the controls on the end points, this closing stretch is a straight line.
        if (m_Options.closed)
            m_Stretches.push_back({last, last, start, start});
    }

    void JoinThroughPoints(Vec3 start)
    {
        // The path begins where the target stands, but a first point already there is not doubled,
        // which would add a stretch without length.
        if (m_Points.empty() || !Math::Approximately(m_Points.front(), start))
            m_Points.insert(m_Points.begin(), start);
        const int count = Count(m_Points);
        // Neighbours beyond the ends wrap around on a closed path and repeat the end point on an
        // open one.
        const auto at = [&](int i) {
            return m_Points[m_Options.closed ? (i + count) % count : Math::Clamp(i, 0, count - 1)];
        };
        const bool curved = m_Options.type == PathType::CatmullRom;
        for (int i = 0; i < (m_Options.closed ? count : count - 1); ++i) {
            // Controls a third of the way along give a straight line. For a curve they follow the
            // neighbours: with points at 0, 3 and 9 on an open path, the first stretch has its
            // controls at 0 + 3 / 6 = 0.5 and 3 - 9 / 6 = 1.5.
            const Vec3 straight = (at(i + 1) - at(i)) / 3;
            const Vec3 leaving = curved ? (at(i + 1) - at(i - 1)) / 6 : straight;
            const Vec3 arriving = curved ? (at(i + 2) - at(i)) / 6 : straight;
            m_Stretches.push_back({at(i), at(i) + leaving, at(i + 1) - arriving, at(i + 1)});
        }
    }

    Vec3 AtPiece(float piece) const
    {
        const float along = piece / static_cast<float>(m_Options.resolution);
        // The very end would fall into a stretch past the last one; the limit makes it the last
        // stretch at 1 instead.
        const int index = std::min(static_cast<int>(along), Count(m_Stretches) - 1);
        const auto& [start, first, second, end] = m_Stretches[index];
        return Bezier(start, first, second, end, along - static_cast<float>(index));
    }

    Vec3 AtShare(float share) const
    {
        const float distance = Math::Clamp01(share) * m_Distances.back();
        // Searching by distance keeps the speed even, however long the stretches are. The narrowed
        // range guarantees an entry before `next`. With distances 0, 1, 4, a share of 0.5 is
        // distance 2, a third of the way through the second piece.
        const auto next = std::lower_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
        const auto passed = static_cast<float>(next - m_Distances.begin() - 1);
        return AtPiece(passed + Math::InverseLerp(*std::prev(next), *next, distance));
    }

    Ref<Transform> m_Target;
    std::vector<Vec3> m_Points;
    PathOptions m_Options;
    std::vector<std::array<Vec3, 4>> m_Stretches;
    /// From the start to the end of each piece.
    std::vector<float> m_Distances;
};

} // namespace

Tween Tween::Turn(TweenProperty angles, Vec3 degrees, float seconds, RotateMode mode)
{
    const Tween tween = Of(std::move(angles), degrees, seconds);
    // In other modes the angles are blended as plain numbers, so 720 degrees makes two turns.
    return mode == RotateMode::Shortest ? WithShape(tween, std::make_unique<ShortestTurn>()) : tween;
}

Tween Tween::Jump(TweenProperty property, TweenValue to, float height, int jumps, float seconds)
{
    return WithShape(Of(std::move(property), to, seconds), std::make_unique<Hops>(height, jumps)).SetEase(Ease::Linear);
}

Tween Tween::Path(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathOptions options)
{
    const TweenProperty position =
        options.local ? TweenProperty::LocalPosition(target) : TweenProperty::Position(target);
    // The goal of 0 is not used, since Route writes positions from its own points.
    return WithShape(Of(position, 0, seconds), std::make_unique<Route>(target, std::move(points), options));
}

Tween Tween::Punch(TweenProperty property, TweenValue punch, float seconds, int vibrato, float elasticity)
{
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec4> offsets;
    for (int i = 0; i < count - 1; ++i) {
        // With five swings the four offsets are 1, -0.8, 0.6 and -0.4 times the punch, the
        // negative ones also scaled by `elasticity`. At 0 it returns to the start value without
        // swinging past it.
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch.lanes * (i % 2 == 0 ? left : -left * Math::Clamp01(elasticity)));
    }
    return WithShape(Of(std::move(property), 0, seconds), std::make_unique<Swings>(std::move(offsets), true));
}

Tween Tween::Shake(TweenProperty property, TweenValue strength, float seconds, int vibrato, float randomness,
                   bool fadeOut)
{
    // Limited to what the property changes, so shaking a single axis puts the whole strength
    // there.
    const Vec3 reach(strength.lanes * property.Axes());
    const Vec3 axes = glm::abs(glm::sign(reach));
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec4> offsets;
    Vec3 direction = Math::Normalize(Random::OnUnitSphere() * axes);
    for (int i = 0; i < count - 1; ++i) {
        const float left = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.emplace_back(direction * reach * left, 0);
        const float stray = Random::Range(-randomness, randomness);
        // The next swing goes the opposite way, turned by up to `randomness` degrees, and is
        // flattened onto the shaken axes again. At 0 it goes back and forth along one line.
        direction = Math::Normalize(Math::AngleAxis(stray, Random::OnUnitSphere()) * -direction * axes);
    }
    return WithShape(Of(std::move(property), 0, seconds), std::make_unique<Swings>(std::move(offsets), fadeOut))
        .SetEase(Ease::Linear);
}

} // namespace Engine

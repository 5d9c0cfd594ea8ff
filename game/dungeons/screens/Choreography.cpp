/*
 * Poses and animates screen parts by offsets and factors that are resolved against a recorded
 * home. The first use of a part's position, scale or alpha stores its current value in _homes, and
 * later targets are computed from that, so repeated or interrupted animations do not drift. Steps
 * go into _timeline, so Begin, BeginAlongside or Follow has to come before Move, Scale, Fade or
 * Tilt.
 */
#include "game/dungeons/screens/Choreography.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Pelanor {

Sequence Choreography::Begin(Owner owner, float speed)
{
    Stop();
    return _timeline = Sequence::Create(owner).Unscaled().SetTimeScale(speed);
}

Sequence Choreography::BeginAlongside(Owner owner, float speed)
{
    return _timeline = Sequence::Create(owner).Unscaled().SetTimeScale(speed);
}

Ref<CanvasGroup> Choreography::GroupOf(Part part)
{
    const Ref<CanvasGroup> group = part->GetComponent<CanvasGroup>();
    return group ? group : part->GetSceneObject()->AddComponent<CanvasGroup>();
}

Vec2 Choreography::PositionOf(Part part, Vec2 offset)
{
    // With a home of (10, 20), an offset of (0, -50) gives (10, -30), wherever the part is at the
    // moment.
    std::optional<Vec2>& home = _homes[part].position;
    return *(home = home.value_or(part->AnchoredPosition())) + offset;
}

Vec3 Choreography::ScaleOf(Part part, Vec2 factor)
{
    std::optional<Vec3>& home = _homes[part].scale;
    return *(home = home.value_or(part->LocalScale())) * Vec3(factor, 1);
}

float Choreography::AlphaOf(Part part, float factor)
{
    std::optional<float>& home = _homes[part].alpha;
    return *(home = home.value_or(GroupOf(part)->Alpha())) * factor;
}

void Choreography::RestoreHomes()
{
    for (const auto& [part, home] : _homes)
        if (part)
            Restore(part);
}

// The neutral offset and factors change nothing; the calls are made only to record the homes.
void Choreography::Remember(Part part, bool position, bool scale, bool alpha)
{
    if (!part)
        return;
    if (position)
        PositionOf(part, Vec2(0));
    if (scale)
        ScaleOf(part, Vec2(1));
    if (alpha)
        AlphaOf(part, 1);
}

void Choreography::Restore(Part part, bool position, bool scale, bool alpha)
{
    if (!part)
        return;
    // A lookup with find adds no empty record for a part that was never seen.
    const auto found = _homes.find(part);
    if (found == _homes.end())
        return;
    const Home& home = found->second;
    if (position && home.position)
        part->SetAnchoredPosition(*home.position);
    if (scale && home.scale)
        part->SetLocalScale(*home.scale);
    if (alpha && home.alpha)
        GroupOf(part)->SetAlpha(*home.alpha);
}

void Choreography::Place(Part part, Vec2 offset)
{
    if (part)
        part->SetAnchoredPosition(PositionOf(part, offset));
}

void Choreography::Size(Part part, Vec2 factor)
{
    if (part)
        part->SetLocalScale(ScaleOf(part, factor));
}

void Choreography::Show(Part part, float factor)
{
    if (part)
        GroupOf(part)->SetAlpha(AlphaOf(part, factor));
}

void Choreography::Move(Part part, Vec2 offset, Timing timing)
{
    if (!part)
        return;
    // The target is fixed when the step is added, not when it plays, so a first use records the
    // pose of that moment.
    Add(Tween::AnchoredMove(part, PositionOf(part, offset), timing.seconds), timing);
}

void Choreography::Scale(Part part, Vec2 factor, Timing timing)
{
    if (!part)
        return;
    Add(Tween::Scale(part, ScaleOf(part, factor), timing.seconds), timing);
}

void Choreography::Fade(Part part, float factor, Timing timing)
{
    if (!part)
        return;
    Add(Tween::Fade(GroupOf(part), AlphaOf(part, factor), timing.seconds), timing);
}

void Choreography::Tilt(Part part, float degrees, Timing timing)
{
    if (!part)
        return;
    // The angle is absolute and no home is kept for it, so Restore does not undo a tilt.
    Add(Tween::LocalRotate(part, Vec3(0, 0, degrees), timing.seconds), timing);
}

} // namespace Pelanor

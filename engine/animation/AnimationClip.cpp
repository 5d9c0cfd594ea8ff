/*
 * Reads animation tracks from content and turns them into limb offsets at a given time. ReadFrom
 * splits each `Limb.property` key, looks the property up in a table and makes one track per axis,
 * with ReadMotion filling in its curve or wave. At run time AddTo evaluates a track and adds its
 * weighted value to an offset, so any number of tracks and clips can share one LimbOffset.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Register.h"

#include <algorithm>

namespace Engine {

REGISTER(AnimationClip, Length, Loop, Tracks);

namespace {

using Channel = AnimationTrack::Channel;

// Ties the word after the dot to a channel and a run of axes: `rotation` makes three tracks, `yaw`
// only the one for axis 1.
struct Property {
    std::string_view name;
    Channel channel;
    int firstAxis;
    int axes;
};

constexpr Property Properties[] = {
    {"position", Channel::Position, 0, 3}, {"x", Channel::Position, 0, 1},        {"y", Channel::Position, 1, 1},
    {"z", Channel::Position, 2, 1},        {"rotation", Channel::Rotation, 0, 3}, {"pitch", Channel::Rotation, 0, 1},
    {"yaw", Channel::Rotation, 1, 1},      {"roll", Channel::Rotation, 2, 1},     {"scale", Channel::Scale, 0, 3},
    {"squash", Channel::Squash, 0, 1},
};

float ReadNumber(const Node& node, LoadContext& context)
{
    float value = 0;
    ReadValue(value, node, context);
    return value;
}

// A vector property is read once for each of its axes, and each reading keeps a single component.
float ReadAxis(const Node& node, int axis, LoadContext& context)
{
    Vec3 value;
    ReadValue(value, node, context);
    return value[axis];
}

/// One value, a list of evenly spaced values, `{time: value}`, or `{wave: amplitude}`.
void ReadMotion(AnimationTrack& track, bool isVector, const Node& node, LoadContext& context)
{
    const auto valueOf = [&](const Node& value) {
        return isVector ? ReadAxis(value, track.axis, context) : ReadNumber(value, context);
    };
    std::vector<Vec2> points;
    if (node.Has("wave")) {
        // A wave swings around one constant key. For scale that is 1, because AddTo subtracts 1
        // and a middle of 0 would shrink the limb to nothing.
        points = {{0, track.channel == Channel::Scale ? 1 : 0}};
        for (const auto& [key, value] : node.Entries()) {
            if (key == "wave")
                track.wave = valueOf(value);
            else if (key == "around")
                points[0].y = valueOf(value);
            else if (key == "cycles")
                track.cycles = ReadNumber(value, context);
            else if (key == "phase")
                track.phase = ReadNumber(value, context);
            else
                context.Error(value, "a wave has no '" + key + "'");
        }
    } else if (node.IsMap()) {
        for (const auto& [time, value] : node.Entries())
            points.emplace_back(ReadNumber(value.WithText(time), context), valueOf(value));
        // Keys may stand in any order in the content; those with equal times keep the order they
        // were written in.
        std::ranges::stable_sort(points, {}, [](Vec2 point) { return point.x; });
    } else if (node.Items().size() > (isVector ? 3u : 1u)) {
        // Five values land at 0, 0.25, 0.5, 0.75 and 1. Under a vector property up to three items
        // count as one x, y, z value, so only a longer list gets here.
        const float last = static_cast<float>(node.Items().size() - 1);
        for (const Node& value : node.Items())
            points.emplace_back(static_cast<float>(points.size()) / last, valueOf(value));
    } else {
        points = {{0, valueOf(node)}};
    }
    track.keys = Curve::Smooth(points);
}

} // namespace

void AnimationClip::TrackList::ReadFrom(const Node& node, LoadContext& context)
{
    clear();
    if (!node || !context.Expect(node, Node::Kind::Map))
        return;
    for (const auto& [key, motion] : node.Entries()) {
        if (!motion)
            continue;
        // The last dot splits the key, so a limb's name may itself contain dots. With no dot, npos
        // + 1 wraps to 0 and the whole key is looked up, which the test below then rejects.
        const std::size_t dot = key.rfind('.');
        const auto* property = std::ranges::find(Properties, std::string_view(key).substr(dot + 1), &Property::name);
        if (dot == std::string::npos || property == std::end(Properties)) {
            context.Error(motion, "'" + key + "' is not of the form Limb.property");
            continue;
        }
        for (int axis = property->firstAxis; axis < property->firstAxis + property->axes; ++axis) {
            AnimationTrack track;
            track.limb = key.substr(0, dot);
            track.channel = property->channel;
            track.axis = axis;
            ReadMotion(track, property->axes > 1, motion, context);
            if (track.limb.ends_with('*')) {
                // `Arm*.pitch` becomes a track for ArmR and a mirrored one for ArmL. The right one
                // is copied into the list first because the same track is then changed into the
                // left one.
                track.limb.back() = 'R';
                push_back(track);
                track.limb.back() = 'L';
                track.mirrored = true;
            }
            push_back(std::move(track));
        }
    }
}

void AnimationTrack::AddTo(LimbOffset& offset, float time, float weight, bool mirror) const
{
    float value = keys.Evaluate(time);
    // Phase is counted in whole turns. With one cycle and no phase, the wave peaks at time 0.25.
    if (wave != 0)
        value += wave * std::sin((time * cycles - phase) * 2 * Math::Pi);

    // Two flips cancel out: a left limb's track in a mirrored state plays as written.
    const bool flipped = mirror != mirrored;
    switch (channel) {
    // Mirroring is across the plane x = 0, which reverses movement along x and turns about y and
    // z, but leaves a turn about x as it is.
    case Channel::Position: offset.position[axis] += (flipped && axis == 0 ? -value : value) * weight; break;
    case Channel::Rotation: offset.rotation[axis] += (flipped && axis != 0 ? -value : value) * weight; break;
    case Channel::Scale: offset.growth[axis] += (value - 1) * weight; break;
    // A squash of 0.2 takes 0.2 off the height and adds 0.1 to each side, which roughly keeps the
    // volume.
    case Channel::Squash: offset.growth += Vec3(0.5f, -1, 0.5f) * (value * weight); break;
    }
}

void AnimationClip::Validate(Problems& problems) const
{
    if (Length <= 0)
        problems.Error("a clip's length must be above 0");
    for (const AnimationTrack& track : Tracks)
        if (track.keys.Duration() > 1)
            problems.Error("the keys of '{}' go past 1; their times are fractions of the clip", track.limb);
}

} // namespace Engine

/*
 * Implements the colour, box, vector, rotation and matrix arithmetic declared in Math.h. The
 * functions share no state; what must last between calls, such as the velocity of SmoothDamp, is
 * passed by reference. Several scalar and two-dimensional versions lift their input into Vec3,
 * call the three-dimensional one and keep the parts they need. Turns between vectors go through
 * TurningAxis and AngleAxis, which both compare the result of Normalize with Zero to catch vectors
 * without a direction.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    // Up to four digits means one per channel, so F80 and FF8800 both give 255, 136, 0. Empty text
    // gets width 1 and fails the length test.
    const size_t width = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return std::nullopt;
    unsigned channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width)
            return std::nullopt;
        channels[i] *= width == 1 ? 17 : 1;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::FromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        // The channel is lowest while k runs from 1 to 3 and full from 4 to 6. Hue 0 gives k = 5
        // for red, 3 for green and 1 for blue, hence pure red at full saturation and value.
        const float k = Math::Repeat(offset + hue * 6, 6);
        return value - value * saturation * Math::Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::ToHex(bool withAlpha) const
{
    const auto byte = [](float channel) { return std::lround(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a)).substr(0, withAlpha ? 8 : 6);
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps sizes from going negative: spans 0 to 2 and 5 to 7 give 5 to 5, a width
    // of 0.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
bool Bounds::Contains(Vec3 point) const { return Intersects({point, {}}); }
bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}
Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }

bool Bounds::TouchesSegment(Vec3 from, Vec3 to) const
{
    // The share of the way that lies between each pair of faces; the line touches where all three overlap.
    float enter = 0, leave = 1;
    const Vec3 way = to - from, min = Min(), max = Max();
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these faces is between them for its whole length or not at all, so
        // its start decides and no division by almost zero happens.
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < min[axis] || from[axis] > max[axis])
                return false;
            continue;
        }
        // For a box from -1 to 1 and a line from -3 to 1, a = 0.5 and b = 1. A line running the
        // other way swaps them, hence the min and max below.
        const float a = (min[axis] - from[axis]) / way[axis], b = (max[axis] - from[axis]) / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave)
            return false;
    }
    return true;
}
void Bounds::Encapsulate(Vec3 point) { Encapsulate(Bounds{point, {}}); }
void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Only the centre takes the translation. The absolute columns add up how far each turned axis
    // reaches: extents of 1 turned 45 degrees about Y reach 0.71 + 0.71 = 1.41 along X.
    Bounds result{Math::TransformPoint(matrix, center), {}};
    for (int axis = 0; axis < 3; ++axis)
        result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return result;
}

namespace Math {
namespace {

constexpr float Tiny = 1e-5f;

Vec3 Lift(Vec2 v) { return {v, 0}; }

Vec3 AnyPerpendicular(Vec3 unit)
{
    // Up without its part along `unit` is perpendicular to it, but shrinks to nothing as `unit`
    // nears the vertical, where the cross product takes over.
    return Normalize(std::abs(unit.y) < 0.99f ? ProjectOnPlane(Up, unit) : Cross(unit, Forward));
}

Vec3 TurningAxis(Vec3 from, Vec3 to)
{
    // Parallel and opposite vectors have a cross product of zero. The angle is then 0 or 180
    // degrees, so any perpendicular axis serves.
    const Vec3 axis = Normalize(Cross(Normalize(from), Normalize(to)));
    return axis == Zero ? AnyPerpendicular(Normalize(from)) : axis;
}

float Slope(float cellX, float cellY, float x, float y)
{
    // Repeat can return its upper limit, so the remainder folds 256 back to 0. The noise recurs
    // every 256 cells.
    uint32_t hash = static_cast<uint32_t>(Repeat(cellX, 256)) % 256 * 0x9E3779B1u ^
                    static_cast<uint32_t>(Repeat(cellY, 256)) % 256 * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    // The top four bits pick one of 16 directions, 22.5 degrees apart.
    const float angle = static_cast<float>(hash >> 28) * Pi / 8 + 0.2f;
    return std::cos(angle) * (x - cellX) + std::sin(angle) * (y - cellY);
}

} // namespace

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vec3 lifted{velocity, 0, 0};
    const Vec3 result = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), lifted, smoothTime, deltaTime, maxSpeed);
    velocity = lifted.x;
    return result.x;
}

float Repeat(float value, float length)
{
    // Floor brings negative values into range: -1 with length 6 gives -1 + 6 = 5. Clamp catches
    // rounding errors, so the result may equal the length itself.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to)
{
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given, so 350 can step to 10 rather than 370.
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

bool Approximately(float a, float b)
{
    // The floor, eight of the smallest floats, lets the tiniest values next to zero count as equal to it.
    constexpr float floor = 8 * std::numeric_limits<float>::denorm_min();
    // Equal infinities need the first test, since their difference is not a number.
    return a == b || std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), floor);
}

float Perlin(float x, float y)
{
    // These have no cell, and converting not-a-number to an integer in Slope would be undefined.
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float left = std::floor(x), bottom = std::floor(y);
    const auto row = [&](float cellY) {
        return Lerp(Slope(left, cellY, x, y), Slope(left + 1, cellY, x, y), fade(x - left));
    };
    // Blending the four corner slopes gives at most about 0.7071 either way, which the factor
    // turns into 0.5 around the middle.
    return Clamp01(0.5f + 0.7071f * Lerp(row(bottom), row(bottom + 1), fade(y - bottom)));
}

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
Vec2 Normalize(Vec2 v) { return Normalize(Lift(v)); }

Vec3 Normalize(Vec3 v)
{
    const float length = Length(v);
    // Returns exactly Zero for short vectors, so callers can test the result with ==.
    return length > Tiny ? v / length : Zero;
}

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampLength(Lift(v), maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength)
{
    return SqrLength(v) > maxLength * maxLength ? v / Length(v) * maxLength : v;
}
bool Approximately(Vec2 a, Vec2 b) { return SqrLength(a - b) < Tiny * Tiny; }
bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < Tiny * Tiny; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec4 Lerp(Vec4 a, Vec4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Vec4 LerpUnclamped(Vec4 a, Vec4 b, float t) { return a + (b - a) * t; }
Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance)
{
    return MoveTowards(Lift(current), Lift(target), maxDistance);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance)
{
    const float distance = Distance(current, target);
    // The test for 0 guards the division when maxDistance is negative, which moves away from the
    // target.
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vec3 lifted = Lift(velocity);
    const Vec3 result = SmoothDamp(Lift(current), Lift(target), lifted, smoothTime, deltaTime, maxSpeed);
    velocity = lifted;
    return result;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Shortening the gap limits the speed. `current - offset` below is then a nearer goal, or the
    // target itself when nothing was cut.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    // This solves the spring exactly instead of stepping it, so long frames stay stable. From 0 to
    // 10 at rest, with smoothTime 1 and deltaTime 0.5, decay is 0.368, offset and drift are -10,
    // the result is 2.64 and the new velocity 7.36.
    const Vec3 result = current - offset + (offset + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // A positive product means the result has passed the target; it then stops there, and the
    // velocity is cleared so that the next call does not carry on.
    if (Dot(target - current, result - target) <= 0)
        return result;
    velocity = Zero;
    return target;
}

Vec3 Project(Vec3 v, Vec3 onto) { return SqrLength(onto) == 0 ? Zero : onto * (Dot(v, onto) / SqrLength(onto)); }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
Vec3 Reflect(Vec3 v, Vec3 normal) { return glm::reflect(v, normal); }
float Angle(Vec2 from, Vec2 to) { return Angle(Lift(from), Lift(to)); }
float Angle(Vec3 from, Vec3 to)
{
    // Using atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where an arc
    // cosine does not.
    return from == Zero || to == Zero ? 0 : std::atan2(Length(Cross(from, to)), Dot(from, to)) * Rad2Deg;
}
float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Lift(from), Lift(to), Forward); }
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 Slerp(Vec3 a, Vec3 b, float t)
{
    if (Length(a) <= Tiny || Length(b) <= Tiny)
        return Lerp(a, b, t);
    // Halfway from (2, 0, 0) to (0, 4, 0) this turns the unit X axis by 45 degrees and scales it
    // to length 3.
    return RotateTowards(Normalize(a), b, Angle(a, b) * Clamp01(t)) * Lerp(Length(a), Length(b), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees)
{
    return AngleAxis(std::min(maxDegrees, Angle(current, target)), TurningAxis(current, target)) * current;
}

Quat Euler(Vec3 degrees)
{
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}
Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, yaw and roll are one axis; yaw takes it all.
    const bool upright = level < 1e-4;
    const double yaw = upright ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const double roll = upright ? 0 : std::atan2(m[0].y, m[1].y);
    // Turns -90 into 270. Tiny negative angles become 0, as adding 360 to them could round to 360
    // itself.
    const auto wrap = [](double radians) {
        const double degrees = glm::degrees(radians);
        return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(0.0, degrees));
    };
    return {wrap(std::atan2(-m[2].y, level)), wrap(yaw), wrap(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    axis = Normalize(axis);
    return axis == Zero ? Identity : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalize(forward);
    const Vec3 right = Normalize(Cross(up, forward));
    // Happens when `forward` is zero or parallel to `up`, which then cannot settle the roll.
    if (right == Zero)
        return FromToRotation(Forward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurningAxis(from, to)); }
Quat Inverse(Quat rotation) { return glm::inverse(rotation); }
Quat Lerp(Quat a, Quat b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// A quaternion and its negative are the same rotation, so b is flipped when that is nearer. Sign
// gives 1 for a dot product of 0, which keeps b in the blend.
Quat LerpUnclamped(Quat a, Quat b, float t) { return glm::normalize(a * (1 - t) + b * (Sign(glm::dot(a, b)) * t)); }
Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }
Quat SlerpUnclamped(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees)
{
    const float angle = Angle(current, target);
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

float Angle(Quat a, Quat b)
{
    // The turn from a to b, for unit quaternions. Its parts hold the sine and cosine of half the
    // angle, hence the doubling below; the absolute cosine picks the shorter way, at most 180
    // degrees.
    const Quat turn = glm::conjugate(a) * b;
    const float sine = Length(Vec3(turn.x, turn.y, turn.z));
    return sine < 1e-6f ? 0 : 2 * std::atan2(sine, std::abs(turn.w)) * Rad2Deg;
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale)
{
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns, not the rows, makes the scale act before the rotation.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

// The 1 lets the translation act, where TransformVector's 0 drops it. There is no division by w,
// so the matrix should be affine.
Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

} // namespace Math
} // namespace Engine

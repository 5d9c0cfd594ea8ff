#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace glm {
// GLM refuses `vector * 2` for a vector of floats.
template<length_t L>
constexpr vec<L, float> operator*(const vec<L, float>& v, int s)
{
    return v * static_cast<float>(s);
}
template<length_t L>
constexpr vec<L, float> operator*(int s, const vec<L, float>& v)
{
    return v * static_cast<float>(s);
}
template<length_t L>
constexpr vec<L, float> operator/(const vec<L, float>& v, int s)
{
    return v / static_cast<float>(s);
}
} // namespace glm

namespace Engine {

// Vectors start as zero, rotations and matrices as the identity. Y is up and Z forward.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour with channels from 0 to 1; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    static constexpr Color FromBytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Hue, saturation and value all run from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);

    /// RRGGBB or RRGGBBAA in capitals, without a '#'.
    std::string ToHex(bool withAlpha = false) const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 ToVec3() const { return {r, g, b}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr Color& operator+=(Color o) { return *this = *this + o; }
    constexpr Color& operator*=(Color o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};

/// An upright rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
    /// The shared area, which has no size when there is none.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; the extents are half its size.
struct Bounds {
    Vec3 center, extents;

    static Bounds FromMinMax(Vec3 min, Vec3 max);

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// Whether the straight line from one point to the other passes through it.
    bool TouchesSegment(Vec3 from, Vec3 to) const;
    /// The box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin, direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Angles are in degrees throughout.
namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 Zero{0, 0, 0}, One{1, 1, 1};
inline constexpr Vec3 Up{0, 1, 0}, Down{0, -1, 0};
inline constexpr Vec3 Right{1, 0, 0}, Left{-1, 0, 0};
inline constexpr Vec3 Forward{0, 0, 1}, Back{0, 0, -1};
inline constexpr Quat Identity{1, 0, 0, 0};

// Numbers

/// Unlike std::clamp this allows crossed limits: the lower one is tested first.
template<class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring; `velocity` carries its state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, within (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
bool Approximately(float a, float b);
/// Smooth noise from 0 to 1 that is 0.5 at whole coordinates.
float Perlin(float x, float y);

// Vectors and colours

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
/// The vector with its height taken out.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 Cross(Vec3 a, Vec3 b);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
/// Vectors shorter than 1e-5 become zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// Whether the points lie within 1e-5 of each other.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec4 Lerp(Vec4 a, Vec4 b, float t);
Color Lerp(Color a, Color b, float t);
Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t);
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
Vec4 LerpUnclamped(Vec4 a, Vec4 b, float t);
Color LerpUnclamped(Color a, Color b, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 v, Vec3 normal);
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive from X towards Y.
float SignedAngle(Vec2 from, Vec2 to);
/// The angle by which AngleAxis would turn `from` towards `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Blends direction along the arc and length along a line.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
/// Turns a vector, keeping its length.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees);

// Rotations

/// Turns about Z, then X, then Y. Positive yaw turns Z towards X.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle lies within [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
/// Normalised linear interpolation along the shorter way.
Quat Lerp(Quat a, Quat b, float t);
Quat LerpUnclamped(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
float Angle(Quat a, Quat b);

// Matrices

/// Scales, then rotates, then translates.
Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);
Vec3 TransformVector(const Mat4& matrix, Vec3 vector);

} // namespace Math
} // namespace Engine

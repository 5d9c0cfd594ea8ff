/*
 * Paints a set of small shapes from formulas into one texture and builds quads that show them.
 * Most shapes are signed distances, which `Fill` turns into an edge about a pixel wide; the
 * smaller of two distances joins shapes, the larger intersects them, and a minus sign swaps inside
 * and outside. The sheet is painted on first use and then shared, so quads with different stamps
 * can use the same texture.
 */
#include "engine/render/Stamps.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace Engine::Stamps {
namespace {

// These give 24 cells. A stamp numbered 24 or above needs another row, or its origin falls outside
// the sheet.
constexpr int Cell = 128, Columns = 8, Rows = 3;
/// Keeps neighbours from bleeding in when a stamp is drawn small.
constexpr int Margin = 4;

struct Ink {
    float alpha = 0, brightness = 1;
};

/// From a signed distance, negative inside.
float Fill(float distance) { return Math::Clamp01(0.5f - distance * Cell * 0.4f); }

float Disc(Vec2 p, Vec2 center, float radius) { return Math::Distance(p, center) - radius; }

/// A stroke whose radius changes from one end to the other.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float fromRadius, float toRadius)
{
    // How far along the axis the nearest point lies. The two ends must differ, or this divides by
    // 0.
    const float t = Math::Clamp01(Math::Dot(p - from, to - from) / Math::SqrLength(to - from));
    return Disc(p, Math::Lerp(from, to, t), Math::Lerp(fromRadius, toRadius, t));
}

/// Folds the plane into one half of the upright one of `count` equal wedges.
Vec2 Fold(Vec2 p, int count)
{
    const float wedge = 2 * Math::Pi / count;
    // The angle is measured from straight up. With five wedges of 72 degrees, a point at 80 lands
    // at 8, and one at 64 lands there too.
    const float angle = std::abs(Math::Repeat(std::atan2(p.x, p.y) + wedge / 2, wedge) - wedge / 2);
    return Vec2(std::sin(angle), std::cos(angle)) * Math::Length(p);
}

float Spikes(Vec2 p, int count, float width, float tip)
{
    // The stroke's end stops short by its own radius, so every spike reaches 0.97 however blunt it
    // is.
    return Stroke(Fold(p, count), {0, 0}, {0, 0.97f - tip}, width, tip);
}

/// The shape at a point from (-1, -1) to (1, 1).
Ink Paint(Stamp stamp, Vec2 p)
{
    const float r = Math::Length(p);
    const Vec2 mirrored(std::abs(p.x), p.y);
    switch (stamp) {
    case Stamp::Soft: return {std::pow(glm::smoothstep(1.0f, 0.0f, r), 1.4f)};
    // The edge fades over 1 / 51.2, or 0.02, round 0.97, and so ends before the cell's usable area
    // does.
    case Stamp::Circle: return {Fill(r - 0.97f)};
    case Stamp::Ring: return {Fill(std::abs(r - 0.91f) - 0.06f)};
    // Scaling the point by 1.35 shrinks the star to 0.74 of its size. Outside that inner star the
    // brightness drops to 0.88, which makes a darker rim.
    case Stamp::Star: return {Fill(Spikes(p, 5, 0.46f, 0.1f)), 1 - 0.12f * Fill(-Spikes(p * 1.35f, 5, 0.46f, 0.1f))};
    case Stamp::Sparkle: {
        // Powers below 1 pull the outline in between the arms. The sum is not a true distance, so
        // it is halved for a softer edge.
        const float arms = std::pow(std::abs(p.x), 0.6f) + std::pow(std::abs(p.y), 0.6f);
        return {Fill((arms - 0.98f) * 0.5f)};
    }
    case Stamp::Plus: return {Fill(Spikes(p, 4, 0.3f, 0.3f)), 1 - 0.2f * Fill(-Spikes(p * 1.12f, 4, 0.2f, 0.2f))};
    case Stamp::Drop: return {Fill(Stroke(p, {0, 0.4f}, {0, -0.9f}, 0.52f, 0.05f))};
    case Stamp::Bubble:
        // The film is 0.18 opaque in the middle and 0.98 at the rim, with a small round highlight
        // at the upper left.
        return {std::max(Fill(r - 0.96f) * (0.18f + 0.8f * glm::smoothstep(0.68f, 0.9f, r)),
                         Fill(Disc(p, {-0.33f, 0.36f}, 0.18f)))};
    case Stamp::Puff: {
        // Five discs round a middle one. The same cloud moved to the upper left stays bright, and
        // what sticks out of it is shaded.
        const auto cloud = [](Vec2 at) { return std::min(Disc(Fold(at, 5), {0, 0.5f}, 0.46f), Disc(at, {}, 0.6f)); };
        return {Fill(cloud(p)), 1 - 0.12f * Fill(-cloud(p - Vec2(-0.14f, 0.2f)))};
    }
    case Stamp::Coin: {
        // Brightness comes to 0.62 on the rim, 1 on the face, 0.77 in the ring and 0.81 on the
        // bar.
        const float face = Fill(r - 0.84f) - 0.6f * Fill(std::abs(r - 0.62f) - 0.04f);
        return {Fill(r - 0.97f), 0.62f + 0.38f * (face - 0.5f * Fill(Stroke(p, {0, -0.25f}, {0, 0.25f}, 0.1f, 0.1f)))};
    }
    case Stamp::Square: return {Fill(Math::Length(glm::max(glm::abs(p) - 0.8f, 0.0f)) - 0.17f)};
    case Stamp::Heart: return {Fill(Stroke(mirrored, {0.44f, 0.34f}, {0, -0.76f}, 0.5f, 0.1f))};
    case Stamp::Streak: return {Fill(Stroke(p, {0, 0.65f}, {0, -0.95f}, 0.28f, 0.02f))};
    case Stamp::Slash:
        // A crescent: inside the circle but outside a disc set lower, fading out towards its lower
        // tips.
        return {Fill(std::max(r - 0.97f, -Disc(p, {0, -0.34f}, 0.98f))) * glm::smoothstep(-0.2f, 0.45f, p.y)};
    // The negative factor turns the second star upside down, so its shorter spikes fall between
    // those of the first.
    case Stamp::Burst: return {Fill(std::min(Spikes(p, 5, 0.3f, 0.01f), Spikes(p * -1.35f, 5, 0.4f, 0.01f)))};
    case Stamp::Flame:
        return {Fill(Stroke({p.x + 0.1f * std::sin(p.y * 4), p.y}, {0, -0.36f}, {0, 0.92f}, 0.58f, 0.03f))};
    case Stamp::Shadow: return {glm::smoothstep(1.0f, 0.55f, r)};
    // The inside rises from 0.3 to about 0.5 before the solid rim begins at 0.9.
    case Stamp::Zone: return {Fill(r - 0.97f) * std::max(0.3f + 0.3f * r * r * r, Fill(0.9f - r))};
    case Stamp::DashedRing: return {Fill(Stroke(Fold(p, 14), {0, 0.93f}, {0.11f, 0.922f}, 0.042f, 0.042f))};
    case Stamp::Arrow: return {Fill(Stroke(mirrored, {0, 0.42f}, {0.66f, -0.32f}, 0.26f, 0.26f))};
    case Stamp::Bolt: {
        // The second half is the first turned by half a turn, and a short stroke joins them.
        const auto half = [](Vec2 at) { return Stroke(at, {-0.26f, 0.04f}, {0.24f, 0.93f}, 0.2f, 0.02f); };
        return {Fill(std::min({half(p), half(-p), Stroke(p, {-0.26f, 0.04f}, {0.26f, -0.04f}, 0.17f, 0.17f)}))};
    }
    case Stamp::Snowflake:
        return {Fill(std::min(Spikes(p, 6, 0.09f, 0.09f), Stroke(Fold(p, 6), {0, 0.5f}, {0.24f, 0.7f}, 0.07f, 0.07f)))};
    case Stamp::Splat: {
        const float angle = std::atan2(p.x, p.y);
        // The waves add at most 0.22 to the radius of 0.72, so the splat stays within 0.94.
        return {Fill((r - 0.72f - 0.14f * std::sin(angle * 7) - 0.08f * std::sin(angle * 3 + 1)) * 0.6f)};
    }
    // Mirroring leaves the overlap of two discs, 0.47 to each side and 0.95 up and down. The left
    // half is darker.
    case Stamp::Leaf: return {Fill(Disc(mirrored, {-0.72f, 0}, 1.19f)), 1 - 0.2f * Fill(p.x)};
    }
    return {};
}

Vec2i OriginOf(Stamp stamp)
{
    return Vec2i(static_cast<int>(stamp) % Columns, static_cast<int>(stamp) / Columns) * Cell;
}

Ref<Texture> PaintSheet()
{
    const Ref<Texture> sheet = Texture::Create(Vec2i(Columns, Rows) * Cell);
    sheet->Mipmaps = true;
    std::vector<glm::u8vec4> pixels(Cell * Cell);
    for (const Stamp stamp : EnumValues<Stamp>()) {
        for (int i = 0; i < Cell * Cell; ++i) {
            // Takes the pixel's centre. Dividing by 60 instead of 64 maps pixels 4 to 124 to
            // -1..1, and the margin lies beyond.
            const Ink ink = Paint(stamp, (Vec2(i % Cell, i / Cell) + 0.5f - Cell / 2.0f) / (Cell / 2.0f - Margin));
            // Colour is multiplied by alpha as well, so drawing must blend it as premultiplied.
            // The 0.5 rounds to the nearest byte.
            pixels[i] = glm::u8vec4(Vec4(Vec3(ink.brightness), 1) * ink.alpha * 255.0f + 0.5f);
        }
        sheet->Write(OriginOf(stamp), Vec2i(Cell), pixels.data());
    }
    return sheet;
}

} // namespace

Ref<Texture> Sheet()
{
    static const Ref<Texture> sheet = PaintSheet();
    return sheet;
}

Rect UvOf(Stamp stamp)
{
    const Vec2 sheet(Columns * Cell, Rows * Cell);
    // Leaves the margin out, so the rectangle covers just the -1..1 that `Paint` works in: pixels
    // 4 to 124 in the first cell.
    return Rect::FromMinMax(Vec2(OriginOf(stamp) + Margin) / sheet, Vec2(OriginOf(stamp) + Cell - Margin) / sheet);
}

// `right` and `up` reach from the centre to the edges, so callers pass half the width and height.
// Corners run from the lower left by way of the upper left.
void AddQuad(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Color color)
{
    const std::uint32_t first = mesh.Add({center - right - up, Math::Up, color, uv.Min()});
    mesh.Add({center - right + up, Math::Up, color, {uv.x, uv.YMax()}});
    mesh.Add({center + right + up, Math::Up, color, uv.Max()});
    mesh.Add({center + right - up, Math::Up, color, {uv.XMax(), uv.y}});
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

} // namespace Engine::Stamps

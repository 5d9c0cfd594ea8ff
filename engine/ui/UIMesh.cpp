/*
 * Collects triangles in shared vertex and index lists and divides the indices into runs by
 * texture, sprite and shading. A run stores only where it starts, so new triangles belong to the
 * last run and runs must stay in index order. `Use` picks the run for what follows, and
 * `AddClipped` copies another mesh run by run, cutting each triangle on the way.
 */
#include "engine/ui/UIMesh.h"

#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

UIVertex Between(const UIVertex& a, const UIVertex& b, float t)
{
    return {Math::Lerp(a.position, b.position, t), Math::Lerp(a.uv, b.uv, t), Math::Lerp(a.color, b.color, t),
            Math::Lerp(a.edge, b.edge, t), Math::Lerp(a.softness, b.softness, t)};
}

// Cuts a convex polygon by one half-plane. Corners with a depth of 0 or more stay, and an edge
// that crosses the line adds a point: depths 3 and -1 cut it 3 / 4 of the way from the inner
// corner. `kept` is cleared first, so it must not be the same vector as `polygon`.
void Clip(const std::vector<UIVertex>& polygon, Vec3 side, std::vector<UIVertex>& kept)
{
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UIVertex& from = polygon[i];
        const UIVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Math::Dot(side, Vec3(from.position, 1));
        const float toDepth = Math::Dot(side, Vec3(to.position, 1));
        if (fromDepth >= 0)
            kept.push_back(from);
        // Always measured from the inside, so that two triangles cut their shared edge at the very same point.
        if (fromDepth > 0 && toDepth < 0)
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        else if (fromDepth < 0 && toDepth > 0)
            kept.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
    }
}

} // namespace

void UIMesh::Clear()
{
    vertices.clear();
    indices.clear();
    runs.clear();
}

void UIMesh::Use(Ref<Texture> texture, UIShading shading) { BeginRun({texture, nullptr, 1, shading}); }

void UIMesh::Use(Ref<Sprite> sprite, float spriteScale) { BeginRun({nullptr, sprite, spriteScale}); }

void UIMesh::BeginRun(Run run)
{
    // A last run without triangles is dropped first, so that switching to another texture and back
    // with nothing drawn between continues the earlier run.
    if (!runs.empty() && runs.back().firstIndex == indices.size())
        runs.pop_back();
    if (!runs.empty()) {
        Run& last = runs.back();
        if (last.texture == run.texture && last.sprite == run.sprite && last.shading == run.shading) {
            last.spriteScale = std::max(last.spriteScale, run.spriteScale);
            return;
        }
    }
    // Replaces whatever index came in, since a run handed over by `AddClipped` still carries its
    // place in the source.
    run.firstIndex = static_cast<std::uint32_t>(indices.size());
    runs.push_back(run);
}

std::uint32_t UIMesh::AddVertex(const UIVertex& vertex)
{
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UIMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    if (runs.empty())
        runs.emplace_back();
    indices.insert(indices.end(), {a, b, c});
}

void UIMesh::AddQuad(const std::array<UIVertex, 4>& corners)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UIMesh::AddQuad(const Rect& area, Color color, const Rect& uv)
{
    AddQuad({UIVertex{area.Min(), {uv.x, uv.YMax()}, color}, UIVertex{{area.x, area.YMax()}, uv.Min(), color},
             UIVertex{area.Max(), {uv.XMax(), uv.y}, color}, UIVertex{{area.XMax(), area.y}, uv.Max(), color}});
}

void UIMesh::AddSprite(Ref<Sprite> sprite, const Rect& area, Color color)
{
    // The larger stretch counts: a 100 by 50 sprite over 200 by 200 gives 4. `abs` allows for a
    // flipped area, and the minimum of 1 prevents a division by zero.
    const Vec2 scale = sprite ? glm::abs(area.Size()) / glm::max(sprite->Size(), Vec2(1)) : Vec2(1);
    Use(sprite, std::max(scale.x, scale.y));
    AddQuad(area, color);
}

void UIMesh::AddClipped(const UIMesh& source, std::span<const Vec3> sides)
{
    static std::vector<UIVertex> polygon, kept;
    for (std::size_t run = 0; run < source.runs.size(); ++run) {
        BeginRun(source.runs[run]);
        for (std::uint32_t i = source.runs[run].firstIndex; i < source.EndOfRun(run); i += 3) {
            polygon = {source.vertices[source.indices[i]], source.vertices[source.indices[i + 1]],
                       source.vertices[source.indices[i + 2]]};
            for (const Vec3 side : sides) {
                Clip(polygon, side, kept);
                polygon.swap(kept);
            }
            // Nothing with an area is left. If a whole run vanishes this way, the next `BeginRun`
            // removes it.
            if (polygon.size() < 3)
                continue;
            const auto first = static_cast<std::uint32_t>(vertices.size());
            vertices.insert(vertices.end(), polygon.begin(), polygon.end());
            // Cutting keeps the polygon convex, so a fan from its first corner fills it: four
            // corners give 0-1-2 and 0-2-3.
            for (std::uint32_t corner = 2; corner < polygon.size(); ++corner)
                AddTriangle(first, first + corner - 1, first + corner);
        }
    }
}

std::uint32_t UIMesh::EndOfRun(std::size_t run) const
{
    return run + 1 < runs.size() ? runs[run + 1].firstIndex : static_cast<std::uint32_t>(indices.size());
}

} // namespace Engine

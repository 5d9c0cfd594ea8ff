/*
 * Puts off building a square's mesh until its pieces are first asked for, then cuts it into
 * quarters that are culled one by one. Setup stores the builder, Pieces runs it and keeps the
 * result, and Collect sends the quarters that touch the view. Until Setup has been called there is
 * nothing to draw.
 */
#include "engine/terrain/TerrainChunk.h"

#include "engine/content/Register.h"
#include "engine/render/DrawList.h"

#include <array>

namespace Engine {
namespace {

/// Pieces along each side of a square.
constexpr int Split = 2;

/// Splits a mesh into pieces of the square below it, each triangle going where its middle lies.
std::vector<TerrainChunk::Piece> Cut(const MeshData& data, const Bounds& square)
{
    std::array<MeshData, Split * Split> quarters;
    std::array<std::vector<std::int64_t>, Split * Split> renumbered;
    // For each quarter, the new index of every vertex, or -1 while it has none there. A vertex
    // used on both sides of a cut is copied into both quarters.
    renumbered.fill(std::vector<std::int64_t>(data.vertices.size(), -1));
    // The least size keeps a flat square from dividing by zero below.
    const Vec3 low = square.Min(), size = glm::max(square.Size(), Vec3(1e-3f));
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::array corners{data.indices[i], data.indices[i + 1], data.indices[i + 2]};
        const Vec3 centre = (data.vertices[corners[0]].position + data.vertices[corners[1]].position +
                             data.vertices[corners[2]].position) /
                            3.0f;
        // In a square from 0 to 16, a middle at 12 gives 12 / 16 * 2 = 1.5 and so half 1. The
        // clamp puts middles on or past the border into the nearest half.
        const auto along = [&](float at, float from, float length) {
            return std::clamp(static_cast<int>((at - from) / length * Split), 0, Split - 1);
        };
        const auto quarter =
            static_cast<std::size_t>(along(centre.x, low.x, size.x) + Split * along(centre.z, low.z, size.z));
        MeshData& into = quarters[quarter];
        std::vector<std::int64_t>& numbers = renumbered[quarter];
        for (const std::uint32_t corner : corners) {
            if (numbers[corner] < 0) {
                numbers[corner] = static_cast<std::int64_t>(into.vertices.size());
                into.vertices.push_back(data.vertices[corner]);
            }
            into.indices.push_back(static_cast<std::uint32_t>(numbers[corner]));
        }
    }
    std::vector<TerrainChunk::Piece> pieces;
    for (MeshData& quarter : quarters) {
        if (quarter.TriangleCount() == 0)
            continue;
        // Measured before the move below takes the vertices away.
        const Bounds bounds = quarter.ComputeBounds();
        pieces.push_back({Mesh::DrawnOnly(std::move(quarter)), bounds});
    }
    return pieces;
}

} // namespace

REGISTER(TerrainChunk);

void TerrainChunk::Setup(Bounds bounds, Ref<Material> material, std::function<MeshData()> build)
{
    m_Bounds = bounds;
    m_Build = std::move(build);
    SetSharedMaterial(material);
}

const std::vector<TerrainChunk::Piece>& TerrainChunk::Pieces() const
{
    if (m_Build) {
        // The builder is taken out before it runs, so later calls skip it and what it captured is
        // released.
        const MeshData data = std::exchange(m_Build, nullptr)();
        m_Pieces = Cut(data, m_Bounds);
    }
    return m_Pieces;
}

void TerrainChunk::Collect(DrawList& list) const
{
    const Frustum frustum(list.view.ViewProjection());
    for (const Piece& piece : Pieces())
        if (frustum.Touches(piece.bounds))
            list.Add(piece.mesh, Mat4(1));
}

} // namespace Engine

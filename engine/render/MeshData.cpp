/*
 * Grows indexed triangle lists and derives normals and bounds from them. Winding decides which way
 * a face points, so the methods that add triangles must keep it for ComputeNormals to point
 * outwards.
 */
#include "engine/render/MeshData.h"

namespace Engine {

std::uint32_t MeshData::Add(const Vertex& vertex)
{
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // The corners run around the edge, and the quad is split along a to c.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::Append(const MeshData& other, const Mat4& matrix, Color tint)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(matrix);
    const float determinant = glm::determinant(linear);
    // The inverse transpose keeps normals square to their surface under uneven scale. A flattening
    // matrix has no inverse, so it is used as it is.
    const glm::mat3 normals = determinant == 0 ? linear : glm::transpose(glm::inverse(linear));
    for (const Vertex& vertex : other.vertices)
        vertices.push_back({Vec3(matrix * Vec4(vertex.position, 1)), Math::Normalize(normals * vertex.normal),
                            vertex.color * tint, vertex.uv});

    // Mirroring reverses the winding, so indices (0, 1, 2) are added as (0, 2, 1).
    const int second = determinant < 0 ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        AddTriangle(first + other.indices[i], first + other.indices[i + second], first + other.indices[i + 3 - second]);
}

void MeshData::ComputeNormals()
{
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so larger faces weigh more in the average.
        const Vec3 face = Math::Cross(b.position - a.position, c.position - a.position);
        a.normal += face;
        b.normal += face;
        c.normal += face;
    }
    for (Vertex& vertex : vertices) {
        const float length = Math::Length(vertex.normal);
        // A vertex with no faces, or whose faces cancel out, points up instead of dividing by
        // zero.
        vertex.normal = length > 0 ? vertex.normal / length : Math::Up;
    }
}

void MeshData::Clear()
{
    vertices.clear();
    indices.clear();
}

Bounds MeshData::ComputeBounds() const
{
    if (vertices.empty())
        return {};
    Vec3 min = vertices[0].position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Bounds::FromMinMax(min, max);
}

} // namespace Engine

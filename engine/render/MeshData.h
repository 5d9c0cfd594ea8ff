#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Color color;
    Vec2 uv;
};

/// Indexed triangles. A triangle (a, b, c) faces along `Cross(b - a, c - a)`: clockwise as seen from its front.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Gives the new vertex's index.
    std::uint32_t Add(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Adds a moved and tinted copy; a mirroring matrix keeps the faces outwards.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1), Color tint = Color::White);
    /// Averages the faces around each vertex.
    void ComputeNormals();
    void Clear();

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds ComputeBounds() const;
};

} // namespace Engine

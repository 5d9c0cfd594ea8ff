/*
 * Builds the primitive shapes, and holds finished triangles in a Shared block that copies of a
 * Mesh point to. Bounds and triangle count are taken when the mesh is made, so they outlast the
 * vertex data. The first Draw uploads that data, and a drawn-only mesh then empties it. Of keeps
 * one mesh per primitive, so two requests for the same one compare equal.
 */
#include "engine/render/Mesh.h"

#include "engine/content/Register.h"
#include "engine/render/VertexLayout.h"

#include <map>

namespace Engine {
namespace {

/// Turns a profile of (radius, height) points, listed from the bottom up and outwards-in, about Y.
MeshData Revolve(const std::vector<Vec2>& profile, std::uint32_t sides, bool smooth)
{
    MeshData mesh;
    // Each pair of neighbouring points gets vertices of its own, so that flat shading keeps a hard
    // edge between bands.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 along = Math::Normalize(profile[i + 1] - profile[i]);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // The last column repeats the first, so the quads need no wrap-around.
        for (std::uint32_t side = 0; side <= sides; ++side) {
            const float angle = 2 * Math::Pi * side / sides;
            const Vec3 out(std::cos(angle), 0, std::sin(angle));
            for (const Vec2& point : {profile[i], profile[i + 1]}) {
                const Vec3 position = out * point.x + Math::Up * point.y;
                // A wall going up has along (0, 1) and gets out as its normal; a disc going
                // inwards has (-1, 0) and gets up. The smooth form suits only a sphere about the
                // origin.
                const Vec3 normal = smooth ? Math::Normalize(position) : out * along.y - Math::Up * along.x;
                mesh.Add({position, normal, Color::White, Vec2(position.x, position.z) + 0.5f});
            }
        }
        // Each column holds a lower and an upper vertex, so at + 2 and at + 3 are the next
        // column's pair.
        for (std::uint32_t at = first; at < first + 2 * sides; at += 2)
            mesh.AddQuad(at, at + 1, at + 3, at + 2);
    }
    return mesh;
}

MeshData Build(Primitive primitive)
{
    MeshData mesh;
    switch (primitive) {
    case Primitive::Quad:
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            mesh.Add({Vec3(uv - 0.5f, 0), Math::Back, Color::White, uv});
        mesh.AddQuad(0, 1, 2, 3);
        break;
    case Primitive::Plane: mesh.Append(Build(Primitive::Quad), glm::mat4_cast(Math::Euler(90, 0, 0))); break;
    case Primitive::Cube:
        // A quad faces backwards, so it must look along -side to face out. Top and bottom need
        // another up vector, as theirs would be parallel to the view.
        for (const Vec3& side : {Math::Up, Math::Down, Math::Left, Math::Right, Math::Forward, Math::Back})
            mesh.Append(
                Build(Primitive::Quad),
                Math::Trs(side * 0.5f, Math::LookRotation(-side, side.y == 0 ? Math::Up : Math::Forward), Math::One));
        break;
    case Primitive::Disc: return Revolve({{0.5f, 0}, {0, 0}}, 48, false);
    case Primitive::Ring: return Revolve({{0.5f, 0}, {0.46f, 0}}, 48, false);
    case Primitive::Cylinder: return Revolve({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, 20, false);
    case Primitive::Sphere: {
        std::vector<Vec2> arc;
        for (int i = 0; i <= 10; ++i)
            arc.push_back(Vec2(std::sin(Math::Pi * i / 10), -std::cos(Math::Pi * i / 10)) * 0.5f);
        return Revolve(arc, 16, true);
    }
    }
    return mesh;
}

} // namespace

struct Mesh::Shared {
    MeshData data;
    Bounds bounds;
    int triangles = 0;
    Gl::Geometry geometry{sizeof(Vertex), Gl::VertexLayout()};
    bool uploaded = false;
    bool drawnOnly = false;
};

Mesh::Mesh(MeshData data) : m_Shared(std::make_shared<Shared>())
{
    // Bounds and count have to be read before the data is moved away.
    m_Shared->bounds = data.ComputeBounds();
    m_Shared->triangles = data.TriangleCount();
    m_Shared->data = std::move(data);
}

Mesh Mesh::DrawnOnly(MeshData data)
{
    Mesh mesh(std::move(data));
    mesh.m_Shared->drawnOnly = true;
    return mesh;
}

int Mesh::TriangleCount() const { return m_Shared ? m_Shared->triangles : 0; }

Mesh Mesh::Of(Primitive primitive)
{
    static std::map<Primitive, Mesh> built;
    Mesh& mesh = built[primitive];
    if (!mesh)
        mesh = Mesh(Build(primitive));
    return mesh;
}

const MeshData& Mesh::Data() const
{
    static const MeshData none;
    return m_Shared ? m_Shared->data : none;
}

Bounds Mesh::LocalBounds() const { return m_Shared ? m_Shared->bounds : Bounds{}; }

void Mesh::ReadFrom(const Node& node, LoadContext& context)
{
    Primitive primitive{};
    Read(primitive, node, context);
    *this = Of(primitive);
}

void Mesh::Draw() const
{
    if (!m_Shared)
        return;
    MeshData& data = m_Shared->data;
    // The flag lives in the shared block, so one upload serves all copies.
    if (!std::exchange(m_Shared->uploaded, true)) {
        m_Shared->geometry.Upload(data.vertices.data(), data.vertices.size(), data.indices, GL_STATIC_DRAW);
        if (m_Shared->drawnOnly)
            data = {};
    }
    m_Shared->geometry.Draw();
}

} // namespace Engine

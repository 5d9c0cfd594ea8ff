#pragma once

#include "engine/core/Enum.h"
#include "engine/render/MeshData.h"

#include <memory>

namespace Engine {

class LoadContext;
class Node;

ENGINE_ENUM(Primitive, Quad, Plane, Disc, Ring, Cube, Sphere, Cylinder);

/// Finished triangles, shared by all its copies. It reaches the GPU when first drawn, so it needs no GL to exist.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);
    /// For a mesh that is only ever drawn: once it has reached the GPU it keeps no copy of its own, so `Data` is empty
    /// from then on. A software renderer holds the GPU's copy in the same memory.
    static Mesh DrawnOnly(MeshData data);
    /// One unit across, centred. A `Quad` faces -Z; `Plane`, `Disc` and `Ring` lie flat and face up.
    static Mesh Of(Primitive primitive);

    explicit operator bool() const { return m_Shared != nullptr; }
    bool operator==(const Mesh&) const = default;
    const MeshData& Data() const;
    /// Also once a drawn-only mesh has let go of its data.
    int TriangleCount() const;
    Bounds LocalBounds() const;

    /// Content names a primitive.
    void ReadFrom(const Node& node, LoadContext& context);
    /// Issues the draw call with the program in use.
    void Draw() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_Shared;
};

struct PlacedMesh {
    Mesh mesh;
    Mat4 matrix{1};
};

} // namespace Engine

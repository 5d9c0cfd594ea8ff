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
    /// One unit across, centred. A `Quad` faces -Z; `Plane`, `Disc` and `Ring` lie flat and face up.
    static Mesh Of(Primitive primitive);

    explicit operator bool() const { return m_Shared != nullptr; }
    bool operator==(const Mesh&) const = default;
    const MeshData& Data() const;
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

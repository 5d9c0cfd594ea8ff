#pragma once

#include "engine/render/Gl.h"
#include "engine/render/MeshData.h"

namespace Engine::Gl {

/// How the world's shaders read a `Vertex`.
inline std::vector<Attribute> VertexLayout()
{
    return {{3, offsetof(Vertex, position)},
            {3, offsetof(Vertex, normal)},
            {4, offsetof(Vertex, color)},
            {2, offsetof(Vertex, uv)}};
}

} // namespace Engine::Gl

#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Renderer;

/// What one picture is made of, gathered from the renderers in view.
class DrawList {
public:
    /// A shared mesh, or a run of `loose` triangles.
    struct Item {
        const Mesh* mesh = nullptr;
        Mat4 matrix{1};
        const Material* material = nullptr;
        const ShaderValues* overrides = nullptr;
        int sortingOrder = 0;
        float distance = 0;

        std::uint32_t firstIndex = 0, indexCount = 0;
        Texture* texture = nullptr;
    };

    explicit DrawList(const CameraView& view) : view(view) {}

    /// With the renderer's material, unless one is given. The mesh must outlive the picture.
    void Add(const Mesh& mesh, const Mat4& matrix, const Material* material = nullptr);
    /// Unlit, see-through triangles in world space, for things that change every frame.
    void AddLoose(const MeshData& triangles, Texture* texture, BlendMode blend = BlendMode::Alpha);
    /// Calls the renderer's `Collect`.
    void Add(const Renderer& renderer, const Bounds& bounds);

    const CameraView view;
    std::vector<Item> items;
    MeshData loose;
    /// Cleared by renderers for their own triangles, so that they need not allocate.
    MeshData scratch;

private:
    Item m_Current;
};

} // namespace Engine

#pragma once

#include "engine/platform/Window.h"
#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

class Material;
namespace Gl {
class Framebuffer;
}

/// A texture that a camera draws into, or that holds a still picture of some meshes. Its bottom row is at v = 0.
class RenderTexture : public Texture {
    ENGINE_TYPE(RenderTexture, Texture)

public:
    RenderTexture();
    ~RenderTexture() override;

    static Ref<RenderTexture> Create(Vec2i size);
    void Resize(Vec2i size) { m_Size = size; }

    /// Shows the meshes, in the default daylight and on nothing. They are drawn once, when the texture is first used.
    void SetPicture(const CameraView& view, std::vector<PlacedMesh> meshes, Ref<Material> material = {});

    void Bind(int unit = 0) override;
    /// Binds a smooth-edged target of its size; `EndDrawing` moves what was drawn there into the texture.
    void BeginDrawing();
    void EndDrawing();
    /// Paints the present state, then reads this texture back, top row first. Empty, with an error logged, without GL.
    Snapshot ReadPixels();

private:
    struct Picture;
    std::unique_ptr<Picture> m_Picture;
    std::unique_ptr<Gl::Framebuffer> m_Result;
};

} // namespace Engine

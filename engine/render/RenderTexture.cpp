/*
 * Keeps an off-screen picture and serves it as a texture. It is filled in one of two ways:
 * `SetPicture` stores meshes that the next `Bind` draws, or a caller draws between `BeginDrawing`
 * and `EndDrawing`. Both draw multisampled into a workspace and then copy to the plain texture
 * that gets sampled.
 */
#include "engine/render/RenderTexture.h"

#include "engine/content/Register.h"
#include "engine/render/Gl.h"
#include "engine/render/WorldPainter.h"

namespace Engine {
namespace {

// Shared by all render textures, so one `BeginDrawing` must reach its `EndDrawing` before another
// starts.
Gl::Framebuffer& Workspace()
{
    static Gl::Framebuffer workspace(Gl::Framebuffer::Kind::Multisampled);
    return workspace;
}

} // namespace

struct RenderTexture::Picture {
    CameraView view;
    std::vector<PlacedMesh> meshes;
    Ref<Material> material;
};

REGISTER(RenderTexture, m_Size);

RenderTexture::RenderTexture() : m_Result(std::make_unique<Gl::Framebuffer>(Gl::Framebuffer::Kind::ColorOnly))
{
    m_Size = {512, 512};
}

RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::Create(Vec2i size)
{
    const Ref<RenderTexture> texture = Assets::Create<RenderTexture>("Render Texture");
    texture->Resize(size);
    return texture;
}

void RenderTexture::SetPicture(const CameraView& view, std::vector<PlacedMesh> meshes, Ref<Material> material)
{
    m_Picture = std::make_unique<Picture>(view, std::move(meshes), material ? material : Material::Default());
}

void RenderTexture::Bind(int unit)
{
    // Moving the picture out first means it is drawn once, and a `Bind` of this same texture
    // during the drawing finds nothing left to draw.
    if (const std::unique_ptr<Picture> picture = std::move(m_Picture)) {
        const Gl::SavedState saved;
        // Another texture's camera may be using the shared workspace just now.
        Gl::Framebuffer workspace(Gl::Framebuffer::Kind::Multisampled);
        DrawList list(picture->view);
        for (const PlacedMesh& placed : picture->meshes)
            list.Add(placed.mesh, placed.matrix, picture->material.Get());
        workspace.Bind(m_Size);
        WorldPainter::Clear(Color::Clear);
        WorldPainter::Draw(list, Daylight{.fog = false});
        m_Result->Bind(m_Size);
        workspace.CopyToBound(m_Size);
    }
    // A texture that was never drawn is cleared first, so that there is something to bind below.
    if (!m_Result->TextureName()) {
        const Gl::SavedState saved;
        m_Result->Bind(m_Size);
        WorldPainter::Clear(Color::Clear);
    }
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, m_Result->TextureName());
}

void RenderTexture::BeginDrawing() { Workspace().Bind(m_Size); }

void RenderTexture::EndDrawing()
{
    m_Result->Bind(m_Size);
    Workspace().CopyToBound(m_Size);
}

Snapshot RenderTexture::ReadPixels()
{
    if (Window::Capture().pixels.empty())
        return {};
    const Gl::SavedState saved;
    Bind();
    m_Result->Bind(m_Size);
    const size_t stride = static_cast<size_t>(m_Size.x) * 4;
    Snapshot snapshot{m_Size, std::vector<uint8_t>(stride * m_Size.y)};
    uint8_t* pixels = snapshot.pixels.data();
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL hands back the bottom row first, so rows are swapped around the middle: with 5 rows, 0
    // trades with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < m_Size.y / 2; ++y)
        std::swap_ranges(pixels + y * stride, pixels + (y + 1) * stride, pixels + (m_Size.y - 1 - y) * stride);
    return snapshot;
}

} // namespace Engine

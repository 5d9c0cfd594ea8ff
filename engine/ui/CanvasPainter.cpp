/*
 * Paints the interface for the window's overlays and for each camera's canvases. A paint collects
 * the sorted contents, cuts each graphic to its masks, moves its vertices to clip space on the CPU
 * and appends them to one shared buffer. Neighbouring runs with equal state merge into a batch,
 * and the whole buffer is uploaded once before the batches are drawn in order. Both passes share
 * one painter and its scratch vectors, so everything gathered belongs to the current paint alone.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIShaders.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

using Item = CanvasContents::Item;

struct PaintVertex {
    Vec4 clip;
    // `local` stays in the graphic's own space, in which the mask and cutout uniforms are
    // expressed; `clip` is already transformed, so graphics with different matrices can share a
    // draw call.
    Vec2 uv, local, edge;
    std::array<std::uint8_t, 4> color;
};

/// Gives x and y in a mask's space as `dot(row, (x, y, 1))` of a point in a graphic's.
struct PlaneMap {
    Vec3 x, y;
};

std::optional<PlaneMap> MapInto(const RectTransform& mask, const RectTransform& graphic)
{
    const Mat4& to = mask.WorldMatrix();
    const Mat4& from = graphic.WorldMatrix();
    // The mask's axes may be scaled or skewed, so each row uses a vector perpendicular to the
    // other axis and scaled to give 1 along its own. With right (2,0,0) and up (0,1,0), the x
    // row's axis is (0.5,0,0), so a point 2 away lands at x = 1.
    const Vec3 right(to[0]), up(to[1]), normal = Math::Cross(right, up);
    const float area = Math::SqrLength(normal);
    // A mask squashed to a line or a point has no inverse; the caller then drops the graphic.
    if (area == 0)
        return std::nullopt;
    const auto row = [&](Vec3 axis) {
        return Vec3(Math::Dot(axis, Vec3(from[0])), Math::Dot(axis, Vec3(from[1])),
                    Math::Dot(axis, Vec3(from[3] - to[3])));
    };
    return PlaneMap{row(Math::Cross(up, normal) / area), row(Math::Cross(normal, right) / area)};
}

/// A camera's picture has its bottom row first, unlike a sprite.
bool IsUpsideDown(const Ref<Texture>& texture) { return static_cast<bool>(texture.As<RenderTexture>()); }

/// Gathers the graphics of one picture into a single buffer, and draws it in as few calls as their order allows.
class CanvasPainter {
public:
    void Paint(const Camera* camera, const Mat4& viewProjection, Vec2 pixels)
    {
        m_ViewProjection = viewProjection;
        m_Pixels = pixels;
        m_Vertices.clear();
        m_Indices.clear();
        m_Batches.clear();

        const CanvasContents contents(camera);
        // Layers and items arrive back to front, and the buffers are filled in that order, which
        // blending depends on.
        for (const CanvasContents::Layer& layer : contents.Layers())
            for (const Item& item : layer.items)
                Loop::Guarded(item.graphic, [&] { Add(item, camera && layer.root->DepthTest); });
        if (!m_Batches.empty())
            Submit();
    }

private:
    struct Batch {
        UIShaderKey shader;
        bool depthTest = false;
        Ref<Texture> texture;
        std::size_t firstIndex = 0, indexCount = 0;

        // Only a batch of one graphic has these.
        Graphic* graphic = nullptr;
        Ref<Texture> mask;
        Image::Slices maskSlices;
        PlaneMap toMask;
    };

    void Add(const Item& item, bool depthTest)
    {
        Graphic& graphic = *item.graphic;
        Color tint = graphic.Surface.tint;
        tint.a *= item.effect.alpha;
        const auto* ownMask = dynamic_cast<const Mask*>(item.rect->Attached.mask);
        // A mask with a hidden graphic still cuts its children, since they are cut by its link and
        // not by anything painted here.
        if (tint.a <= 0 || (ownMask && !ownMask->ShowGraphic))
            return;

        Batch batch;
        batch.depthTest = depthTest;
        const UIMesh* mesh = CutToMasks(item, batch);
        const Mat4 toClip = m_ViewProjection * item.rect->WorldMatrix();
        const float pixelsPerUnit = PixelsPerUnit(toClip);
        if (!mesh || pixelsPerUnit <= 0)
            return;

        const Graphic::Finish& finish = graphic.Surface;
        batch.shader.finished = finish.overlay.a > 0 || finish.saturation != 1 || finish.shineBrightness > 0;
        bool additive = finish.additive;
        if (const Ref<Material> material = graphic.GetMaterial()) {
            tint *= material->Properties.GetColor("_Color");
            additive |= material->Blend == BlendMode::Additive;
            batch.shader.cutout = material->Properties.Has("_Radius");
        }
        // These features set uniforms from the graphic itself. Naming it in the batch keeps it
        // from merging with other graphics, while plain ones leave null here and can merge.
        if (batch.shader.finished || batch.shader.cutout || batch.shader.masked)
            batch.graphic = &graphic;

        const std::size_t firstVertex = m_Vertices.size();
        // Nothing has been added to the indices yet, so shrinking the vertices is enough to undo
        // an unseen graphic.
        if (!AddVertices(*mesh, toClip, tint, additive))
            return m_Vertices.resize(firstVertex);
        for (std::size_t run = 0; run < mesh->runs.size(); ++run)
            AddRun(*mesh, run, firstVertex, pixelsPerUnit, batch);
    }

    /// Null when the masks leave nothing of it.
    const UIMesh* CutToMasks(const Item& item, Batch& batch)
    {
        const UIMesh& mesh = item.graphic->GetMesh();
        m_Sides.clear();
        // Links run from the nearest mask outwards, and each one cuts by its rectangle.
        for (const CanvasContents::MaskLink* link = item.mask; link; link = link->outer) {
            const std::optional<PlaneMap> map = MapInto(*link->rect, *item.rect);
            if (!map)
                return nullptr;
            const Rect area = link->rect->Attached.mask->Area();
            // Each side is a line whose dot product with (x, y, 1) is negative outside. For an
            // unscaled mask spanning 0 to 100, the right side is (-1, 0, 100), so x = 120 gives
            // -20 and is out.
            for (const Vec3 side : {map->x - Vec3(0, 0, area.x), Vec3(0, 0, area.XMax()) - map->x,
                                    map->y - Vec3(0, 0, area.y), Vec3(0, 0, area.YMax()) - map->y}) {
                const std::size_t outside = std::ranges::count_if(
                    mesh.vertices, [&](const UIVertex& vertex) { return Math::Dot(side, {vertex.position, 1}) < 0; });
                // If every vertex lies beyond one side, nothing can reach inside. Sides that no
                // vertex crosses are left out, so a graphic wholly within its masks keeps its own
                // mesh uncut.
                if (outside == mesh.vertices.size())
                    return nullptr;
                if (outside > 0)
                    m_Sides.push_back(side);
            }
            // A batch has room for one mask texture, so the nearest mask with a sprite to show
            // gives its shape and those outside it cut by rectangle only.
            if (!batch.shader.masked)
                TakeShape(*link->rect, *map, batch);
        }
        if (m_Sides.empty())
            return &mesh;
        // This mesh is shared scratch: the result must be consumed before the next graphic is cut.
        m_Clipped.Clear();
        m_Clipped.AddClipped(mesh, m_Sides);
        return &m_Clipped;
    }

    void TakeShape(const RectTransform& mask, const PlaneMap& map, Batch& batch) const
    {
        const auto* image = dynamic_cast<const Image*>(mask.Attached.graphic);
        if (!dynamic_cast<const Mask*>(mask.Attached.mask) || !image || !image->ShownSprite())
            return;
        batch.shader.masked = true;
        batch.toMask = map;
        batch.maskSlices = image->GetSlices();
        const float pixelsPerUnit = PixelsPerUnit(m_ViewProjection * mask.WorldMatrix());
        batch.mask = image->ShownSprite()->GetTexture(batch.maskSlices.spriteScale * pixelsPerUnit);
    }

    /// Zero behind the camera.
    float PixelsPerUnit(const Mat4& toClip) const
    {
        if (toClip[3].w <= 0)
            return 0;
        // Clip space spans two units across the picture, hence the half. In a 1080 pixel wide
        // overlay, an unscaled unit is 2 / 1080 in clip space, times 540 gives 1 pixel. The larger
        // axis wins, so a stretched graphic gets a texture fine enough for both.
        const Vec2 scale = m_Pixels / (2 * toClip[3].w);
        return std::max(Math::Length(Vec2(toClip[0]) * scale), Math::Length(Vec2(toClip[1]) * scale));
    }

    /// Says whether any of it can be seen.
    bool AddVertices(const UIMesh& mesh, const Mat4& toClip, Color tint, bool additive)
    {
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f); };
        // A bit survives only if all vertices are beyond the same edge, or all are transparent.
        // One vertex off the left and another off the top give 0b0001 & 0b1000 = 0, so the graphic
        // stays, as it may cross the corner. An empty mesh keeps all bits and is dropped.
        unsigned allBeyond = 0b11111;
        for (const UIVertex& vertex : mesh.vertices) {
            // The third column is skipped because a graphic's vertices are flat, with z at zero.
            const Vec4 clip = toClip[0] * vertex.position.x + toClip[1] * vertex.position.y + toClip[3];
            const Color color = vertex.color * tint;
            allBeyond &= (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 |
                         (clip.y > clip.w) << 3 | (color.a <= 0) << 4;
            // With premultiplied colours, light is added by having no alpha.
            m_Vertices.push_back({clip,
                                  vertex.uv,
                                  vertex.position,
                                  {vertex.edge, vertex.softness},
                                  {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
                                   byte(additive ? 0 : color.a)}});
        }
        return allBeyond == 0;
    }

    void AddRun(const UIMesh& mesh, std::size_t index, std::size_t firstVertex, float pixelsPerUnit, Batch& batch)
    {
        const UIMesh::Run& run = mesh.runs[index];
        batch.texture = run.sprite ? run.sprite->GetTexture(run.spriteScale * pixelsPerUnit) : run.texture;
        batch.shader.textured = static_cast<bool>(batch.texture);
        batch.shader.shading = run.shading;
        batch.firstIndex = m_Indices.size();

        const bool flip = run.sprite && IsUpsideDown(batch.texture);
        for (std::uint32_t i = run.firstIndex; i < mesh.EndOfRun(index); ++i) {
            // Mesh indices count from the graphic's own first vertex, so they are shifted to its
            // place in the shared buffer.
            m_Indices.push_back(static_cast<std::uint32_t>(firstVertex + mesh.indices[i]));
            // Read from the mesh and not from the copy, because several indices can name one
            // vertex: 0.2 becomes 0.8 each time instead of flipping back.
            if (flip)
                m_Vertices[m_Indices.back()].uv.y = 1 - mesh.vertices[mesh.indices[i]].uv.y;
        }

        const auto sameState = [&](const Batch& other) {
            return other.shader == batch.shader && other.texture == batch.texture && other.graphic == batch.graphic &&
                   other.depthTest == batch.depthTest;
        };
        // Only the last batch is a candidate; joining an earlier one would draw this run beneath
        // graphics that come between. Since indices are appended in order, a merged batch remains
        // one unbroken range.
        if (m_Batches.empty() || !sameState(m_Batches.back()))
            m_Batches.push_back(batch);
        m_Batches.back().indexCount += m_Indices.size() - batch.firstIndex;
    }

    void Submit()
    {
        m_Geometry.Upload(m_Vertices.data(), m_Vertices.size(), m_Indices);
        const Gl::SavedState saved;
        glEnable(GL_BLEND);
        // Colours were multiplied by alpha when the vertices were built, so the source is added as
        // it is. An alpha of 0 leaves the background whole, which makes additive graphics glow.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A mirrored graphic turns its triangles around and would vanish with culling on.
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        // Canvases may test against the scene's depth but leave it unchanged, so flat graphics in
        // one plane do not hide each other.
        glDepthMask(GL_FALSE);

        for (const Batch& batch : m_Batches) {
            // Binding a portrait for the first time draws it, so textures come before the program.
            if (batch.mask)
                batch.mask->Bind(1);
            if (batch.texture)
                batch.texture->Bind(0);
            Gl::Switch(GL_DEPTH_TEST, batch.depthTest);
            Gl::Program& program = UIShader(batch.shader);
            program.Use();
            if (batch.shader.masked)
                SetMask(program, batch);
            if (batch.shader.finished)
                SetFinish(program, batch.graphic->Surface);
            if (batch.shader.cutout)
                SetCutout(program, *batch.graphic);
            m_Geometry.Draw(batch.firstIndex, batch.indexCount);
        }
        glActiveTexture(GL_TEXTURE0);
    }

    static void SetMask(Gl::Program& program, const Batch& batch)
    {
        // The texture unit that Submit binds the mask to.
        program.Set("uMask", 1);
        program.Set("uToMaskX", batch.toMask.x);
        program.Set("uToMaskY", batch.toMask.y);
        program.Set("uMaskX", batch.maskSlices.x);
        program.Set("uMaskY", batch.maskSlices.y);
        program.Set("uMaskU", batch.maskSlices.u);
        program.Set("uMaskV", batch.maskSlices.v);
    }

    static void SetFinish(Gl::Program& program, const Graphic::Finish& finish)
    {
        program.Set("uSaturation", finish.saturation);
        program.Set("uOverlay", finish.overlay);
        program.Set("uShineLine", finish.shineLine);
        // The floor keeps the softness above zero for the shader.
        program.Set("uShine", Vec2(finish.shineBrightness, std::max(finish.shineSoftness, 0.01f)));
    }

    static void SetCutout(Gl::Program& program, const Graphic& graphic)
    {
        // A batch is marked as a cutout only when its graphic had a material.
        const ShaderValues& values = graphic.GetMaterial()->Properties;
        Vec2 stretch(values.GetFloat("_StretchX", 1), values.GetFloat("_StretchY", 1));
        // A wipe is a true circle, measured against its full radius in pixels.
        if (values.Has("_RadiusMax"))
            stretch *= graphic.GetRectTransform().ScreenRect().Size() / std::max(values.GetFloat("_RadiusMax"), 1.0f);
        const Vec2 offset(values.GetFloat("_OffsetX"), values.GetFloat("_OffsetY"));
        const Vec2 scale = stretch / graphic.GetRect().Size();
        // Works out as (point - centre) * scale - offset. A graphic 200 wide centred on 100 puts
        // its right edge at (200 - 100) / 200 = 0.5, before any stretch or offset.
        program.Set("uCutoutSpace", Vec4(scale, -graphic.GetRect().Center() * scale - offset));
        program.Set("uCutout", Vec2(values.GetFloat("_Radius"), values.GetFloat("_Falloff")));
    }

    Mat4 m_ViewProjection;
    Vec2 m_Pixels;
    std::vector<PaintVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
    std::vector<Vec3> m_Sides;
    UIMesh m_Clipped;
    Gl::Geometry m_Geometry{sizeof(PaintVertex),
                            {{4, offsetof(PaintVertex, clip)},
                             {2, offsetof(PaintVertex, uv)},
                             {2, offsetof(PaintVertex, local)},
                             {2, offsetof(PaintVertex, edge)},
                             {4, offsetof(PaintVertex, color), GL_UNSIGNED_BYTE}}};
};

CanvasPainter& Painter()
{
    // Never destroyed: at exit its buffers would outlive the context.
    static CanvasPainter& painter = *new CanvasPainter;
    return painter;
}

void PaintOverlays()
{
    const Vec2 size = Screen::Size();
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // One unit is one pixel with the origin at the bottom left, matching how overlay canvases are
    // placed, and the deep range leaves room for graphics moved or turned out of the plane.
    Painter().Paint(nullptr, glm::ortho(0.0f, size.x, 0.0f, size.y, -1e6f, 1e6f), size);
}

void PaintCameraCanvases(const Camera& camera, const CameraView& view)
{
    Painter().Paint(&camera, view.ViewProjection(), view.size);
}

} // namespace

WINDOW_PAINTER(PaintOverlays, Window::InterfaceOrder);
CAMERA_PASS(PaintCameraCanvases);

} // namespace Engine

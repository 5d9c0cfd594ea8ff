/*
 * Sorts a draw list into stages and issues its GL calls. `Pass::Run` gives each item a `Stage`,
 * sorts the items, and walks them in that order: meshes go one by one through `Pass::Draw`, while
 * neighbouring items without a mesh are gathered for `DrawLoose`. `DrawCasters` renders the depth
 * of solid meshes, which a later `Draw` can read through its `ShadowMap`. Item settings are looked
 * up by name through `SourceOf` each time they are needed. The public functions begin with
 * `ResetState`, so they do not depend on the GL state left by earlier code.
 */
#include "engine/render/WorldPainter.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexLayout.h"
#include "engine/render/WorldShaders.h"

#include <algorithm>

namespace Engine::WorldPainter {
namespace {

using Item = DrawList::Item;

// `SurfaceUnit` has to stay 0: the passes set the units of the other two samplers but not that of
// `u_Texture`, and GL starts a sampler at unit 0.
enum Unit { SurfaceUnit, ShadowUnit, WarmthUnit };
// The order is used in comparisons: up to `Ground` a mesh casts shadows, up to `Water` it writes
// depth, and from `Water` on it is blended.
enum class Stage { Solid, Ground, Water, SeeThrough, OnTop };

/// An item's values: the renderer's own win over the material's, and those over the global ones.
const ShaderValues& SourceOf(const Item& item, std::string_view name)
{
    if (item.overrides && item.overrides->Has(name))
        return *item.overrides;
    return item.material->Properties.Has(name) ? item.material->Properties : Rendering::Globals;
}

float FloatOf(const Item& item, std::string_view name, float fallback)
{
    return SourceOf(item, name).GetFloat(name, fallback);
}

Color ColorOf(const Item& item, std::string_view name, Color fallback)
{
    return SourceOf(item, name).GetColor(name, fallback);
}

// Both colour names count, and a missing one acts as white. `_Fade` scales alpha alone: 0.8 with a
// fade of 0.5 gives 0.4.
Color TintOf(const Item& item)
{
    const Color tint = ColorOf(item, "_Color", Color::White) * ColorOf(item, "_BaseColor", Color::White);
    return tint.WithAlpha(tint.a * FloatOf(item, "_Fade", 1));
}

// The first test that holds decides. An opaque material whose tint falls below full alpha moves to
// `SeeThrough`, so fading an object also changes when it is drawn and ends its shadow.
Stage StageOf(const Item& item)
{
    const Material& material = *item.material;
    if (material.OnTop)
        return Stage::OnTop;
    if (item.mesh && material.Shader == ShaderKind::Water)
        return Stage::Water;
    if (!item.mesh || material.Shader == ShaderKind::Mist || material.Blend != BlendMode::Opaque || TintOf(item).a < 1)
        return Stage::SeeThrough;
    // After what stands on it, so that hidden pixels are not shaded.
    return material.Shader == ShaderKind::Ground ? Stage::Ground : Stage::Solid;
}

/// Scenery that may be seen through and stands in the way of the sight line, which it must then let through.
bool BlocksSight(const Item& item, Vec3 eye)
{
    const SightLine& sight = Rendering::Sight;
    if (sight.radius <= 0 || !item.mesh || FloatOf(item, "_SeeThrough", 0) == 0)
        return false;
    const Bounds bounds = item.mesh->LocalBounds().Transformed(item.matrix);
    // The shader thins nothing below this height, so a lower box can stay in its solid stage.
    if (bounds.Max().y < sight.fromHeight)
        return false;
    // The cone is widest at the target, so a box grown by the radius holds all that it can touch.
    return Bounds{bounds.center, bounds.extents + Vec3(sight.radius)}.TouchesSegment(eye, sight.target);
}

/// Wraps before floats get too coarse for the waves.
float ShaderTime() { return static_cast<float>(std::fmod(Time::Exact(TimeMode::Scaled), 3600.0)); }

void DrawMesh(Gl::Program& program, const Item& item, int& triangleCount)
{
    program.Set("u_Model", item.matrix);
    if (item.material->Shader == ShaderKind::Foliage)
        program.Set("u_Sway", FloatOf(item, "_Sway", 0.035f));
    // Front faces are clockwise here. A mirroring matrix, such as a scale of -1 on one axis, has a
    // negative determinant and reverses the winding, so without the swap culling would remove the
    // wrong side.
    glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
    item.mesh->Draw();
    triangleCount += item.mesh->TriangleCount();
    ++Rendering::LastFrame.drawCalls;
}

/// The drawing of one list.
class Pass {
public:
    Pass(DrawList& list, const Daylight& light, const ShadowMap& shadows)
        : m_List(list), m_Light(light), m_Shadows(shadows), m_ViewProjection(list.view.ViewProjection())
    {}

    void Run();

private:
    Gl::Program& Use(ShaderKind kind, unsigned features);
    void SetSurface(Gl::Program& program, const Item& item);
    void Draw(const Item& item, Stage stage, bool seenThrough);
    void DrawOutline(const Item& item, unsigned features);
    void DrawLoose(const Item& item, std::uint32_t firstIndex, std::uint32_t indexCount);

    DrawList& m_List;
    const Daylight& m_Light;
    const ShadowMap& m_Shadows;
    const Mat4 m_ViewProjection;
    // `Draw` chooses the warmth feature by whether this is set, so `Run` fills it before the first
    // item is drawn.
    Ref<Texture> m_WarmthMap;
    Gl::Program* m_Program = nullptr;
};

Gl::Geometry& LooseGeometry()
{
    static Gl::Geometry geometry(sizeof(Vertex), Gl::VertexLayout());
    return geometry;
}

Gl::Program& Pass::Use(ShaderKind kind, unsigned features)
{
    Gl::Program& program = WorldShaders::Get(kind, features);
    // The values below hold for the whole pass, so they are set when the program changes and
    // skipped while neighbours share one. Values that belong to an item must be set outside this
    // function.
    if (std::exchange(m_Program, &program) == &program)
        return program;
    program.Use();
    program.Set("u_ViewProjection", m_ViewProjection);
    program.Set("u_Eye", m_List.view.position);
    program.Set("u_Time", ShaderTime());
    program.Set("u_ToSun", Math::Euler(m_Light.sunAngles) * Math::Back);
    program.Set("u_SunColor", m_Light.sunColor.ToVec3());
    program.Set("u_ShadeColor", m_Light.shadeColor.ToVec3());
    program.Set("u_FogColor", m_Light.fogColor.ToVec3());
    // Holds the start and one over the length. From 20 to 70 that is 0.02, so a point 45 away gets
    // (45 - 20) * 0.02 = 0.5. Without fog the factor 0 clears it everywhere, and the floor of 0.01
    // avoids a division by zero.
    program.Set("u_Fog",
                Vec2(m_Light.fogStart, m_Light.fog ? 1 / std::max(m_Light.fogEnd - m_Light.fogStart, 0.01f) : 0));
    program.Set("u_ShadowMatrix", m_Shadows.matrix);
    // At 0 both shadow readings of the fragment shader fall on one spot, which leaves the edge
    // hard.
    program.Set("u_ShadowTexel", m_Light.shadows == ShadowMode::Hard ? 0.0f : 1.0f / ShadowMap::Size);
    program.Set("u_ShadowMap", int{ShadowUnit});
    program.Set("u_WarmthMap", int{WarmthUnit});
    // The shader divides by the last two components, so the fallback is 1 and not 0.
    program.Set("u_WarmthBounds", Rendering::Globals.GetVector("_CachedGlobalSourceDistanceBounds", Vec4(1)));
    return program;
}

void Pass::SetSurface(Gl::Program& program, const Item& item)
{
    const Material& material = *item.material;
    // The cofactors turn normals like the inverse transpose, and exist even at a scale of zero.
    const Vec3 x(item.matrix[0]), y(item.matrix[1]), z(item.matrix[2]);
    const glm::mat3 cofactors(Math::Cross(y, z), Math::Cross(z, x), Math::Cross(x, y));
    // The dot product is the determinant. For a scale of (-1, 1, 1) the cofactors are (1, -1, -1),
    // which would turn normals inside out; its sign makes them (-1, 1, 1).
    program.Set("u_NormalMatrix", Mat4(cofactors * Math::Sign(Math::Dot(x, cofactors[0]))));
    program.Set("u_Color", TintOf(item));
    program.Set("u_Emission", ColorOf(item, "_EmissionColor", Color::Black).ToVec3());
    // The shader writes this times alpha as its output alpha. At 0 the blend keeps the whole
    // background and adds the colour to it.
    program.Set("u_Coverage", material.Blend == BlendMode::Additive ? 0.0f : 1.0f);
    // `Draw` compiles in the dissolve code under the same condition, so these values are set just
    // when the program reads them.
    if (const float dissolve = FloatOf(item, "_DissolveAmount", 0); dissolve > 0) {
        program.Set("u_Dissolve", dissolve);
        program.Set("u_EdgeColor", ColorOf(item, "_EdgeColor", Color::FromBytes(0xFF, 0xF3, 0xB8)).ToVec3());
    }

    if (material.Shader == ShaderKind::Ground) {
        program.Set("u_Pattern", FloatOf(item, "_Pattern", 1));
    } else if (material.Shader == ShaderKind::Water) {
        const auto on = [&](std::string_view keyword) {
            return material.HasKeyword("_ALLFEATURES", true) && material.HasKeyword(keyword, true) ? 1.0f : 0.0f;
        };
        // The shader reads them by place: x is the foam at the shore, y the net of light and its
        // glints, z the moving bands, w the vertex colour.
        program.Set("u_WaterFeatures",
                    Vec4(on("_INTERSECTION_FOAM"), on("_SURFACE_FOAM"), on("_RIPPLE_FOAM"), on("_USE_VERTEX_COLOR")));
        // Off, the water hides what lies under it.
        const bool seeThrough =
            Rendering::Features[Rendering::WaterSeeThroughFeature].active && material.HasKeyword("_SEE_THROUGH", true);
        program.Set("u_WaterSeeThrough", seeThrough ? 1.0f : 0.0f);
        program.Set("u_ShallowColor", ColorOf(item, "_ShallowColor", Color::FromBytes(0x5F, 0xDC, 0xD2)).ToVec3());
        program.Set("u_DeepColor", ColorOf(item, "_DeepColor", Color::FromBytes(0x1F, 0x8F, 0xC9)).ToVec3());
        program.Set("u_FoamColor", ColorOf(item, "_FoamColor", Color::White).ToVec3());
        program.Set("u_DepthRange", FloatOf(item, "_DepthRange", 7));
    } else {
        program.Set("u_Gloss", FloatOf(item, "_Gloss", material.Shader == ShaderKind::Lit ? 0.16f : 0.05f));
    }
}

void Pass::Draw(const Item& item, Stage stage, bool seenThrough)
{
    const Material& material = *item.material;
    const float dissolve = FloatOf(item, "_DissolveAmount", 0);
    // The dissolve pattern peaks at 1, so from there on nothing would be left to see.
    if (dissolve >= 1 || TintOf(item).a <= 0)
        return;

    const bool lit = material.Shader != ShaderKind::Unlit && material.Shader != ShaderKind::Mist;
    // The features must be complete before `Use`, since together with the kind they pick the
    // program.
    unsigned features = dissolve > 0 ? WorldShaders::Dissolve : 0u;
    if (seenThrough)
        features |= WorldShaders::Sight;
    if (lit && m_Shadows.texture)
        features |= WorldShaders::Shadows;
    if (lit && m_WarmthMap)
        features |= WorldShaders::Warmth;
    if (const Ref<Texture> texture = SourceOf(item, "_MainTex").GetTexture("_MainTex")) {
        features |= WorldShaders::Textured;
        texture->Bind(SurfaceUnit);
    }

    Gl::Program& program = Use(material.Shader, features);
    SetSurface(program, item);
    if (seenThrough) {
        const SightLine& sight = Rendering::Sight;
        // The fade limits are shares of the way from the eye to the target. With a length of 20
        // and a margin of 1, thinning weakens from 1 - 1.6 / 20 = 0.92 and ends at 0.95. The floor
        // avoids a division by zero when the eye is at the target.
        const float length = std::max(Math::Distance(m_List.view.position, sight.target), 0.01f);
        program.Set("u_Sight", Vec4(sight.target, sight.radius));
        // Thinning ends just short of the target, so that what stands beside or behind it stays whole.
        program.Set("u_SightFade", Vec4(1 - (sight.margin + 0.6f) / length, 1 - sight.margin / length, sight.fromHeight,
                                        std::clamp(sight.alpha, 0.0f, 1.0f)));
    }
    Gl::Switch(GL_CULL_FACE, !material.TwoSided);
    Gl::Switch(GL_BLEND, stage >= Stage::Water);
    Gl::Switch(GL_DEPTH_TEST, stage != Stage::OnTop);
    if (stage == Stage::SeeThrough && lit && material.Blend == BlendMode::Opaque) {
        // A fading solid shows only its nearest surface.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawMesh(program, item, Rendering::LastFrame.triangles);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // See-through things leave depth alone, so that one does not hide another drawn after it. For
    // a fading solid the depth is already in place from the draw above.
    glDepthMask(stage <= Stage::Water);
    DrawMesh(program, item, Rendering::LastFrame.triangles);

    // This comes last because it switches programs and culling. The hull keeps just the dissolve
    // feature, so that it breaks up together with its object.
    if (stage == Stage::Solid && Rendering::Features[Rendering::OutlinesFeature].active &&
        FloatOf(item, "_OutlineEnabled", 0) != 0)
        DrawOutline(item, features & WorldShaders::Dissolve);
}

// Draws the mesh again, swollen along its normals and showing its far sides alone. The object
// itself covers the middle by depth, and a rim remains.
void Pass::DrawOutline(const Item& item, unsigned features)
{
    Gl::Program& program = Use(item.material->Shader, features | WorldShaders::Hull);
    // Uniforms belong to a program, so what `Draw` set for the surface does not reach this one.
    SetSurface(program, item);
    program.Set("u_HullWidth", FloatOf(item, "_OutlineWidth", 0.03f));
    program.Set("u_HullColor", ColorOf(item, "_OutlineColor", Color::FromBytes(0x22, 0x30, 0x4A)).ToVec3());
    // A two-sided material has turned culling off, and without it the hull would cover the object.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    DrawMesh(program, item, Rendering::LastFrame.triangles);
    // Later draws switch culling on and off but rely on the back being the culled side.
    glCullFace(GL_BACK);
}

// The range counts in the index buffer that `Run` has put together in drawing order, not in the
// list's own indices.
void Pass::DrawLoose(const Item& item, std::uint32_t firstIndex, std::uint32_t indexCount)
{
    item.texture->Bind(SurfaceUnit);
    Gl::Program& program = Use(ShaderKind::Unlit, WorldShaders::Loose | WorldShaders::Textured);
    // Loose vertices are already in world space and carry their own colours.
    program.Set("u_Model", Mat4(1));
    program.Set("u_Color", Color::White);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    Gl::Switch(GL_DEPTH_TEST, !item.material->OnTop);
    glDepthMask(GL_FALSE);
    LooseGeometry().Draw(firstIndex, indexCount);
    Rendering::LastFrame.triangles += indexCount / 3;
    ++Rendering::LastFrame.drawCalls;
}

void Pass::Run()
{
    struct Entry {
        Stage stage;
        const Item* item;
        bool seenThrough = false;
    };
    std::vector<Entry> entries;
    for (const Item& item : m_List.items) {
        Entry entry{StageOf(item), &item};
        // Thinned out, a solid is blended, so it joins the see-through things.
        const ShaderKind shader = item.material->Shader;
        const bool solidKind =
            shader == ShaderKind::Lit || shader == ShaderKind::Foliage || shader == ShaderKind::Ground;
        if (solidKind && entry.stage != Stage::OnTop && BlocksSight(item, m_List.view.position)) {
            entry.stage = Stage::SeeThrough;
            entry.seenThrough = true;
        }
        entries.push_back(entry);
    }
    // Unblended things go near to far, so that depth rejects hidden pixels early; blended ones go
    // by `sortingOrder`, then far to near. At distances 5 and 12 with equal order, the solids draw
    // 5 first and the blended ones 12, as -12 sorts before -5. Equal keys keep the order of the
    // list.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
        const bool blended = entry.stage >= Stage::Water;
        return std::tuple(entry.stage, blended ? entry.item->sortingOrder : 0,
                          blended ? -entry.item->distance : entry.item->distance);
    });

    // In drawing order, neighbours with one texture become one call.
    std::vector<std::uint32_t> indices;
    // The loop further down counts indices for items without a mesh alone, so a mesh item must
    // bring none, or later ranges would shift.
    for (const Entry& entry : entries)
        indices.insert(indices.end(), m_List.loose.indices.begin() + entry.item->firstIndex,
                       m_List.loose.indices.begin() + entry.item->firstIndex + entry.item->indexCount);
    if (!indices.empty())
        LooseGeometry().Upload(m_List.loose.vertices.data(), m_List.loose.vertices.size(), indices);

    if (Rendering::Globals.GetFloat("_UseCachedGlobalSourceDistance") != 0)
        m_WarmthMap = Rendering::Globals.GetTexture("_CachedGlobalSourceDistanceTex");
    if (m_WarmthMap)
        m_WarmthMap->Bind(WarmthUnit);
    if (m_Shadows.texture) {
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, m_Shadows.texture);
    }
    glActiveTexture(GL_TEXTURE0 + SurfaceUnit);
    // Equal depth has to pass, or the second draw of a fading solid would fail against the depth
    // of its own first draw.
    glDepthFunc(GL_LEQUAL);
    // Colours arrive already multiplied by alpha, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::uint32_t drawn = 0, pending = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [stage, item, seenThrough] = entries[i];
        if (item->mesh) {
            Draw(*item, stage, seenThrough);
            continue;
        }
        pending += item->indexCount;
        // A run goes on while texture and stage stay the same. Items of 6, 6 and 12 indices, of
        // which the first two share a texture, become the ranges 0 to 12 and 12 to 24.
        if (i + 1 < entries.size() && entries[i + 1].item->texture == item->texture && entries[i + 1].stage == stage)
            continue;
        DrawLoose(*item, drawn, pending);
        drawn += std::exchange(pending, 0);
    }
}

void ResetState()
{
    for (const GLenum capability : {GL_CULL_FACE, GL_DEPTH_TEST, GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(capability);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace

void Clear(std::optional<Color> color)
{
    // Depth and colour masks and the scissor test also limit `glClear`, so they have to be reset
    // first.
    ResetState();
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Draw(DrawList& list, const Daylight& light, const ShadowMap& shadows)
{
    ResetState();
    Pass(list, light, shadows).Run();
    ResetState();
}

void DrawCasters(const DrawList& list)
{
    ResetState();
    glEnable(GL_DEPTH_TEST);
    // Far sides cast, so that sunlit sides never shade themselves.
    glCullFace(GL_FRONT);
    // Foliage gets its own round because its program sways, which keeps the shadows moving with
    // the leaves. The other kinds share the plain depth program.
    for (const bool sways : {false, true}) {
        Gl::Program& program =
            WorldShaders::Get(sways ? ShaderKind::Foliage : ShaderKind::Lit, WorldShaders::DepthOnly);
        program.Use();
        program.Set("u_ViewProjection", list.view.ViewProjection());
        program.Set("u_Time", ShaderTime());
        for (const Item& item : list.items) {
            // The stage comes from `StageOf` alone, so a wall thinned for the sight line still
            // casts its shadow. The depth program cuts no dissolve holes, so a mesh casts whole up
            // to 0.5 and not at all beyond.
            if (StageOf(item) > Stage::Ground || (item.material->Shader == ShaderKind::Foliage) != sways ||
                FloatOf(item, "_DissolveAmount", 0) > 0.5f)
                continue;
            Gl::Switch(GL_CULL_FACE, !item.material->TwoSided);
            DrawMesh(program, item, Rendering::LastFrame.shadowTriangles);
        }
    }
    ResetState();
}

} // namespace Engine::WorldPainter

/*
 * Paints a laid-out text as quads, in one pass over the glyphs for each layer. Font glyphs are
 * drawn from distance fields in the atlas, with the edge pushed outwards for weight and outline;
 * sprites are drawn once, with the faces. Positions derive from the glyph's current corners, so
 * whatever an effect did to them carries over to outline and shadow.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/Markup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIMesh.h"

namespace Engine {
namespace {

constexpr float BoldWeight = 0.02f;
/// Room for the edge to fade out in, in ems.
constexpr float Fringe = 0.06f;
// In the order of `TextInfo::Glyph::corners`, which lets one index serve both.
constexpr std::array<Vec2, 4> UnitCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};

enum class Layer { Shadow, Outline, Face };

/// The point at `t` between the glyph's corners, or beyond them.
Vec2 PointOf(const TextInfo::Glyph& glyph, Vec2 t)
{
    // Mixing does not clamp, so a `t.x` of -0.1 lies a tenth of the width left of the glyph.
    const auto& corners = glyph.corners;
    return glm::mix(glm::mix(corners[0], corners[3], t.x), glm::mix(corners[1], corners[2], t.x), t.y);
}

void AddGlyph(UIMesh& mesh, const TextInfo::Glyph& glyph, const Markup::Character& character, const TextLook& look,
              Layer layer)
{
    const GlyphAtlas::Entry& field = GlyphAtlas::Get(*glyph.font, glyph.id);
    const Vec2 size = GlyphAtlas::Bounds(*glyph.font, glyph.id).Size();
    const float growth =
        glyph.font->Weight + (character.bold ? BoldWeight : 0) + (layer == Layer::Face ? 0 : look.outline);
    // The quad has to grow with the edge, or it would cut the outline off.
    const float margin = std::min(growth + Fringe, GlyphAtlas::Reach);
    // A colour from a tag still fades with the label, since the alphas are multiplied.
    const Color face = character.color ? character.color->WithAlpha(character.color->a * look.color.a) : look.color;
    // Outline and shadow lie under the face and would show through it, so they fade out ahead of it.
    const Color rim = look.outlineColor.WithAlpha(look.outlineColor.a * face.a * face.a);

    std::array<UIVertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        // In ems from the glyph's bottom left: a width of 0.5 with a margin of 0.1 runs from -0.1
        // to 0.6.
        const Vec2 point = UnitCorners[i] * (size + 2 * margin) - margin;
        const Vec2 drop(0, layer == Layer::Shadow ? look.shadow : 0);
        // An effect's tint reaches the outline and shadow through its alpha only; they keep their
        // own colour.
        const Color color = layer == Layer::Face ? face * look.gradient[UnitCorners[i].y > 0 ? 0 : 1] * glyph.tints[i]
                                                 : rim.WithAlpha(rim.a * glyph.tints[i].a);
        // The drop moves the position but not the place in the atlas, so the shadow is the same
        // shape, lower down.
        quad[i] = {PointOf(glyph, (point - drop) / size), field.origin + point * field.em, color,
                   GlyphAtlas::LevelAt(growth)};
    }
    if (mesh.runs.empty() || mesh.runs.back().texture != field.page)
        mesh.Use(field.page, UIShading::DistanceField);
    mesh.AddQuad(quad);
}

void AddSprite(UIMesh& mesh, const TextInfo::Glyph& glyph, const std::string& name, float alpha)
{
    const Ref<Sprite> sprite = InlineSprites::Find(name);
    if (!sprite) {
        // Limits the warning to one for each name, however often meshes are filled.
        static std::set<std::string> reported;
        if (reported.insert(name).second)
            Log::Warning("There is no inline sprite '{}'", name);
        return;
    }
    const float longest = std::max(sprite->Size().x, sprite->Size().y);
    std::array<UIVertex, 4> quad;
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner = UnitCorners[i];
        // Centres the sprite in its square and keeps its proportions: one of 200 by 100 spans the
        // full width and 0.25 to 0.75 of the height.
        quad[i] = {PointOf(glyph, (corner - 0.5f) * sprite->Size() / longest + 0.5f),
                   {corner.x, 1 - corner.y},
                   glyph.tints[i].WithAlpha(glyph.tints[i].a * alpha)};
    }
    mesh.Use(sprite, Math::Distance(glyph.corners[0], glyph.corners[1]) / longest);
    mesh.AddQuad(quad);
}

} // namespace

void AddText(UIMesh& mesh, const TextInfo& info, const Markup& markup, const TextLook& look)
{
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Face}) {
        if ((layer == Layer::Shadow && look.shadow == 0) || (layer == Layer::Outline && look.outline == 0))
            continue;
        for (const TextInfo::Glyph& glyph : info.glyphs) {
            // Compares characters, not glyphs, so the glyphs of one character appear together.
            if (look.visibleCharacters >= 0 && glyph.character >= look.visibleCharacters)
                continue;
            const Markup::Character& character = markup.characters[glyph.character];
            if (glyph.font)
                AddGlyph(mesh, glyph, character, look, layer);
            else if (layer == Layer::Face)
                AddSprite(mesh, glyph, markup.sprites[character.sprite], look.color.a);
        }
    }
}

} // namespace Engine

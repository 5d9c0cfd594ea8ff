/*
 * Turns glyph outlines into distance fields and packs them into texture pages. On the first `Get`
 * of a glyph, `Bounds` gives its box, `Shelves` finds room, and `DrawField` has FreeType draw the
 * glyph at three times the size, measures distances to and from it, and samples every third pixel.
 * The results stay in static maps keyed by font address and glyph, so a `Font` must keep its
 * address and its `Stretch` once its glyphs have been asked for.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace Engine::GlyphAtlas {
namespace {

constexpr int PageSize = 1024;
constexpr int EmPixels = 56;
// 0.25 em of 56 pixels: 14 pixels on each side, just enough for the field to run out to its lowest
// level.
constexpr int Margin = static_cast<int>(Reach * EmPixels);
/// Odd, so that each pixel of the field has a fine pixel at its centre.
constexpr int Oversampling = 3;
// Marks a fine pixel with nothing to measure from. It must exceed any real squared distance:
// across a full page of 3072 fine pixels each way that is about 19 million.
constexpr float Far = 1e9f;

/// How much of each fine pixel the glyph covers, top row first. `origin` is the lower left corner, in ems.
std::vector<std::uint8_t> DrawCoverage(const Font& font, std::uint32_t glyph, Vec2 origin, Vec2i size)
{
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    // Keyed by the HarfBuzz font's address. The reference taken below is never given back, so that
    // address can't pass to another font.
    static std::map<hb_font_t*, FT_Face> faces;
    const auto [entry, isNew] = faces.try_emplace(font.Face());
    FT_Face& face = entry->second;
    if (isNew) {
        // The blob is kept for as long as the face: for good.
        hb_face_t* source = hb_font_get_face(hb_font_reference(font.Face()));
        unsigned length = 0;
        const char* bytes = hb_blob_get_data(hb_face_reference_blob(source), &length);
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), length, hb_face_get_index(source), &face);
    }

    // Starts blank, and is returned so when the face or glyph can't be loaded; the field then
    // comes out as all background.
    std::vector<std::uint8_t> coverage(size.x * size.y);
    constexpr int Em = EmPixels * Oversampling;
    if (!face || FT_Set_Pixel_Sizes(face, Em, Em) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return coverage;
    FT_Outline* outline = &face->glyph->outline;
    // FreeType's 16.16 fixed point, where 0x10000 is 1. The stretch comes before the shift because
    // `origin` is measured on the stretched glyph.
    const FT_Matrix stretch{std::lround(font.Stretch * 0x10000), 0, 0, 0x10000};
    FT_Outline_Transform(outline, &stretch);
    // Outline coordinates are 64ths of a pixel: an origin at -0.25 em moves the glyph by 0.25 *
    // 168 * 64 = 2688 units, or 42 fine pixels.
    FT_Outline_Translate(outline, std::lround(-origin.x * Em * 64), std::lround(-origin.y * Em * 64));
    const FT_Bitmap bitmap{
        static_cast<unsigned>(size.y), static_cast<unsigned>(size.x), size.x, coverage.data(), 256, FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(library, outline, &bitmap);
    return coverage;
}

/// Felzenszwalb and Huttenlocher's squared distance transform along one row or column.
void SpreadLine(float* values, int count, int stride)
{
    // The squared distance measured from one pixel: `height` at its centre, rising with the square
    // of the offset. From `start` on it is the lowest of those found so far.
    struct Parabola {
        int centre;
        float height, start;
    };
    // Kept between calls to spare allocations, so two calls must not run at the same time.
    static std::vector<Parabola> envelope;
    envelope.clear();
    for (int i = 0; i < count; ++i) {
        Parabola next{i, values[i * stride], -Far};
        if (next.height >= Far)
            continue;
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross. With equal heights at 2 and 6 that is (0 + 8) / 2 =
            // 4, halfway. If the crossing isn't past the last one's start, the last is nowhere
            // lowest and goes.
            next.start = ((next.height - last.height) / (i - last.centre) + (i + last.centre)) / 2;
            if (next.start > last.start)
                break;
            envelope.pop_back();
        }
        envelope.push_back(next);
    }
    size_t lowest = 0;
    // The heights were copied into the envelope, so the line can be overwritten in place. A line
    // without any source keeps its `Far` values.
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].start < i)
            ++lowest;
        const int offset = i - envelope[lowest].centre;
        values[i * stride] = envelope[lowest].height + offset * offset;
    }
}

/// Squared distances to the glyph, or to its background; right only in the rows that the field samples.
std::vector<float> Distances(const std::vector<std::uint8_t>& coverage, Vec2i size, bool toGlyph)
{
    std::vector<float> distances(coverage.size());
    for (size_t i = 0; i < coverage.size(); ++i) {
        const int amount = toGlyph ? coverage[i] : 255 - coverage[i];
        // Partial coverage places the edge within the pixel: half covered or more counts as
        // distance 0, while 51 of 255 is a fifth and gives a gap of 0.3.
        const float gap = std::max(0.0f, 0.5f - amount / 255.0f);
        distances[i] = amount == 0 ? Far : gap * gap;
    }
    // Every column is needed, as the row pass reads across all of them; of the rows, only 1, 4, 7
    // and so on are sampled later.
    for (int x = 0; x < size.x; ++x)
        SpreadLine(&distances[x], size.y, size.x);
    for (int y = Oversampling / 2; y < size.y; y += Oversampling)
        SpreadLine(&distances[y * size.x], size.x, 1);
    return distances;
}

std::vector<std::uint8_t> DrawField(const Font& font, std::uint32_t glyph, Vec2 origin, Vec2i size)
{
    const Vec2i fine = size * Oversampling;
    const std::vector<std::uint8_t> coverage = DrawCoverage(font, glyph, origin, fine);
    const std::vector<float> outside = Distances(coverage, fine, true);
    const std::vector<float> inside = Distances(coverage, fine, false);
    std::vector<std::uint8_t> field;
    for (int y = Oversampling / 2; y < fine.y; y += Oversampling) {
        for (int x = Oversampling / 2; x < fine.x; x += Oversampling) {
            // Positive outside the glyph and negative within. At 21 fine pixels outside, an eighth
            // of an em, the level is 0.25 and the byte 64.
            const float distance = std::sqrt(outside[y * fine.x + x]) - std::sqrt(inside[y * fine.x + x]);
            field.push_back(std::lround(255 * Math::Clamp01(LevelAt(distance / (EmPixels * Oversampling)))));
        }
    }
    return field;
}

/// Hands out room row by row, and starts a new page when one is full.
struct Shelves {
    Vec2i Take(Vec2i size)
    {
        // The row is wrapped before the page is checked, since the new row may no longer fit
        // below. Replacing the whole struct also resets the position; older pages live on through
        // the entries that refer to them.
        if (next.x + size.x > PageSize)
            next = {0, bottom};
        if (!page || next.y + size.y > PageSize)
            *this = {Texture::Create(Vec2i(PageSize), PixelFormat::Red)};
        bottom = std::max(bottom, next.y + size.y);
        return std::exchange(next, next + Vec2i(size.x, 0));
    }

    Ref<Texture> page;
    Vec2i next;
    int bottom = 0;
};

} // namespace

Rect Bounds(const Font& font, std::uint32_t glyph)
{
    static std::map<std::pair<const Font*, std::uint32_t>, Rect> known;
    const auto [entry, isNew] = known.try_emplace({&font, glyph});
    hb_glyph_extents_t box;
    if (isNew && hb_font_get_glyph_extents(font.Face(), glyph, &box)) {
        // HarfBuzz measures height downwards from the top, so it is negative: the bottom is
        // bearing plus height. If there are no extents, the default box is remembered.
        const Vec2 unit = Vec2(font.Stretch, 1) / static_cast<float>(Font::Units);
        entry->second = {box.x_bearing * unit.x, (box.y_bearing + box.height) * unit.y, box.width * unit.x,
                         -box.height * unit.y};
    }
    return entry->second;
}

const Entry& Get(const Font& font, std::uint32_t glyph)
{
    static std::map<std::pair<const Font*, std::uint32_t>, Entry> known;
    static Shelves shelves;
    const auto [entry, isNew] = known.try_emplace({&font, glyph});
    if (isNew) {
        const Rect box = Bounds(font, glyph);
        // A box of 0.5 by 0.7 em takes 28 by 40 pixels, and 56 by 68 with margins. The cap ensures
        // that a fresh page has room.
        const Vec2i size = glm::min(Vec2i(glm::ceil(box.Size() * EmPixels)) + 2 * Margin, PageSize);
        const Vec2i place = shelves.Take(size);
        shelves.page->Write(place, size, DrawField(font, glyph, box.Min() - Reach, size).data());
        // Rows on the page run downwards, so the box's lower left corner is a margin above the
        // last row, and one em up is negative.
        const Vec2 corner = place + Vec2i(Margin, size.y - Margin);
        entry->second = {shelves.page, corner / PageSize, Vec2(EmPixels, -EmPixels) / PageSize};
    }
    return entry->second;
}

} // namespace Engine::GlyphAtlas

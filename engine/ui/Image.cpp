/*
 * Builds the mesh of a sprite: stretched, fitted, cut into nine slices or tiled, and filled in
 * part as a bar or a sweep. FillMesh takes the area from PictureArea; a full image goes straight
 * to AddPicture, while a partial one first draws its picture into the shared scratch mesh and then
 * copies what lies inside some clipping lines. Slice supplies the grid for all but tiles, and its
 * scale also tells a bar how much room its borders need.
 */
#include "engine/ui/Image.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

constexpr float MostTilesAlong = 100;

/// Keeps what lies clockwise of the line from `center` at that angle from the top.
Vec3 ClockwiseOf(Vec2 center, float degrees)
{
    // At 0 degrees the normal is (1, 0), which keeps the right half; at 90 it is (0, -1), which
    // keeps the lower half.
    const Vec2 normal(std::cos(degrees * Math::Deg2Rad), -std::sin(degrees * Math::Deg2Rad));
    return {normal, -Math::Dot(normal, center)};
}

/// The whole picture that a bar or sweep is cut from, kept between rebuilds so that a changing fill reuses its room.
/// Emptied after use, so that it holds no texture past its frame.
UIMesh& ScratchMesh()
{
    static UIMesh mesh;
    mesh.Clear();
    return mesh;
}

} // namespace

REGISTER(Image, m_Sprite, m_Type, m_PreserveAspect, m_SpriteScale, m_Fill, m_FillAmount, m_FillStart, SetFillAmount);

void Image::SetSprite(Ref<Sprite> sprite)
{
    if (m_Sprite == sprite)
        return;
    m_Sprite = sprite;
    MarkMeshDirty();
    MarkLayoutDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> sprite)
{
    // Leaves the layout alone, because the preferred size is read from m_Sprite, whatever
    // overrides it.
    if (std::exchange(m_Override, sprite) != sprite)
        MarkMeshDirty();
}

void Image::SetImageType(ImageType type)
{
    m_Type = type;
    MarkMeshDirty();
}

void Image::SetPreserveAspect(bool preserve)
{
    m_PreserveAspect = preserve;
    MarkMeshDirty();
}

void Image::SetSpriteScale(float scale)
{
    m_SpriteScale = scale;
    MarkMeshDirty();
}

void Image::SetFillAmount(float amount)
{
    // A ratio such as 0 / 0 gives NaN, which differs even from itself and would defeat the
    // comparison below.
    amount = std::isnan(amount) ? 0 : Math::Clamp01(amount);
    if (std::exchange(m_FillAmount, amount) != amount)
        MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod method, float startAngle)
{
    m_Fill = method;
    m_FillStart = startAngle;
    MarkMeshDirty();
}

void Image::SetNativeSize()
{
    if (const Ref<Sprite> sprite = ShownSprite())
        GetRectTransform().SetSize(sprite->Size());
}

float Image::PreferredWidth() { return Preferred(0); }
float Image::PreferredHeight() { return Preferred(1); }

float Image::Preferred(int axis) const
{
    const float authored = GetRectTransform().AuthoredSize()[axis];
    // A negative authored size falls back to the sprite's: 64 pixels at scale 0.5 ask for 32.
    // Without a sprite it stays negative, which is no wish.
    return authored < 0 && m_Sprite ? m_Sprite->Size()[axis] * m_SpriteScale : authored;
}

bool Image::IsSliced() const
{
    const Ref<Sprite> sprite = ShownSprite();
    return sprite && sprite->Border() != Insets{} && (m_Type == ImageType::Auto || m_Type == ImageType::Sliced);
}

Rect Image::PictureArea() const
{
    const Rect& rect = GetRect();
    const Ref<Sprite> sprite = ShownSprite();
    if (!m_PreserveAspect || !sprite || IsSliced() || m_Type == ImageType::Tiled)
        return rect;
    const Vec2 native = glm::max(sprite->Size(), Vec2(1));
    // The smaller ratio fits both axes: a 200 by 100 sprite in a 100 by 100 rectangle becomes 100
    // by 50.
    const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
    return Rect::FromMinMax(rect.Center() - size / 2, rect.Center() + size / 2);
}

Image::Slices Image::Slice(const Rect& area) const
{
    const Ref<Sprite> sprite = ShownSprite();
    const Vec2 native = sprite ? glm::max(sprite->Size(), Vec2(1)) : Vec2(1);
    const Insets border = IsSliced() ? sprite->Border() : Insets{};

    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    float scale = IsSliced() ? m_SpriteScale : std::max(area.width / native.x, area.height / native.y);
    // Borders of 20 and 20 in a width of 30 bring a scale of 1 down to 30 / 40 = 0.75, so they
    // take 15 each and the middle vanishes.
    for (int axis = 0; axis < 2; ++axis)
        if (border.Total()[axis] > 0)
            scale = std::min(scale, area.Size()[axis] / border.Total()[axis]);

    // y grows upwards while v grows downwards, so v runs from 1 to 0. Without slicing the borders
    // are zero and only the middle cell has any size.
    return {{area.x, area.x + border.left * scale, area.XMax() - border.right * scale, area.XMax()},
            {area.y, area.y + border.bottom * scale, area.YMax() - border.top * scale, area.YMax()},
            {0, border.left / native.x, 1 - border.right / native.x, 1},
            {1, 1 - border.bottom / native.y, border.top / native.y, 0},
            scale};
}

void Image::FillMesh(UIMesh& mesh)
{
    const Rect area = PictureArea();
    if (area.width <= 0 || area.height <= 0 || m_FillAmount <= 0)
        return;
    if (m_FillAmount >= 1)
        AddPicture(mesh, area);
    else if (m_Fill == FillMethod::Clockwise || m_Fill == FillMethod::CounterClockwise)
        AddSweep(mesh, area);
    else
        AddBar(mesh, area);
}

void Image::AddPicture(UIMesh& mesh, const Rect& area) const
{
    if (m_Type == ImageType::Tiled && ShownSprite())
        return AddTiles(mesh, area);

    const auto [x, y, u, v, scale] = Slice(area);
    // Stretching would smear the pixels that the middle shares with the borders, so it starts a little further in.
    const Vec2 middle(u[2] - u[1], v[1] - v[2]);
    // Moves in by 1.5 pixels, but at most a quarter of the middle, so that its ends cannot cross.
    // With borders of 30 on a sprite 100 wide, u runs from 0.315 to 0.685 instead of 0.3 to 0.7.
    const Vec2 inset = IsSliced() ? glm::min(1.5f / ShownSprite()->Size(), middle / 4) : Vec2(0);
    const auto slack = [&](int column, int row) {
        return inset * Vec2(column == 1 && middle.x < 1, row == 1 && middle.y < 1);
    };
    mesh.Use(ShownSprite(), scale);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (x[column + 1] > x[column] && y[row + 1] > y[row])
                mesh.AddQuad(Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]}), GetColor(),
                             Rect::FromMinMax(Vec2(u[column], v[row + 1]) + slack(column, row),
                                              Vec2(u[column + 1], v[row]) - slack(column, row)));
}

void Image::AddTiles(UIMesh& mesh, const Rect& area) const
{
    const Vec2 tile = glm::max(ShownSprite()->Size() * m_SpriteScale, area.Size() / MostTilesAlong);
    mesh.Use(ShownSprite(), m_SpriteScale);
    for (float down = 0; down < area.height; down += tile.y) {
        for (float across = 0; across < area.width; across += tile.x) {
            // The last tile is cropped, not squeezed: 40-wide tiles across 100 end with one of 20
            // that shows u from 0 to 0.5.
            const Vec2 size = glm::min(tile, area.Size() - Vec2(across, down));
            mesh.AddQuad({area.x + across, area.YMax() - down - size.y, size.x, size.y}, GetColor(),
                         Rect::FromMinMax({0, 0}, size / tile));
        }
    }
}

void Image::AddSweep(UIMesh& mesh, const Rect& area) const
{
    UIMesh& whole = ScratchMesh();
    AddPicture(whole, area);
    const float sweep = m_FillAmount * 360;
    // A counter-clockwise sweep is the same wedge, begun earlier so that it ends at the start
    // angle.
    const float start = m_Fill == FillMethod::Clockwise ? m_FillStart : m_FillStart - sweep;
    // Two sides can only bound half a turn.
    for (const float from : {start, start + sweep / 2}) {
        // For an amount of 0.75, each pass covers 135 of the 270 degrees, between its own start
        // and the negated line at its end.
        const Vec3 sides[] = {ClockwiseOf(area.Center(), from), -ClockwiseOf(area.Center(), from + sweep / 2)};
        mesh.AddClipped(whole, sides);
    }
    whole.Clear();
}

void Image::AddBar(UIMesh& mesh, const Rect& area) const
{
    const int axis = m_Fill == FillMethod::Left || m_Fill == FillMethod::Right ? 0 : 1;
    const float direction = m_Fill == FillMethod::Left || m_Fill == FillMethod::Bottom ? 1 : -1;
    const float start = (direction > 0 ? area.Min() : area.Max())[axis];
    const float length = area.Size()[axis] * m_FillAmount;

    // A sliced bar keeps its far end, until it is too short for both.
    Vec2 min = area.Min(), max = area.Max();
    if (IsSliced()) {
        // With borders totalling 40, a fill of 30 lays the picture out 40 long and lets the clip
        // cut it, rather than squash the corners.
        const float ends = ShownSprite()->Border().Total()[axis] * Slice(area).spriteScale;
        (direction > 0 ? max : min)[axis] = start + direction * std::max(length, ends);
    }
    UIMesh& whole = ScratchMesh();
    AddPicture(whole, Rect::FromMinMax(min, max));

    // Keeps points within the length from the start. Filling from the right, with x from 0 to 200
    // and an amount of 0.25, start is 200, length 50 and the side (1, 0, -150), so x >= 150 stays.
    Vec3 side(0, 0, direction * start + length);
    side[axis] = -direction;
    mesh.AddClipped(whole, {&side, 1});
    whole.Clear();
}

} // namespace Engine

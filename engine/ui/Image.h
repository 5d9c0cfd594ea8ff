#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// `Auto` slices a sprite that has a border, and stretches any other.
ENGINE_ENUM(ImageType, Auto, Simple, Sliced, Tiled);
/// The side that a partly filled image grows from, or the way that it sweeps round.
ENGINE_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

/// A sprite, or without one a plain rectangle of colour.
class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic)

public:
    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// Shown in the sprite's place while set; selectables use it for their states.
    void SetOverrideSprite(Ref<Sprite> sprite);
    Ref<Sprite> ShownSprite() const { return m_Override ? m_Override : m_Sprite; }

    ImageType GetImageType() const { return m_Type; }
    void SetImageType(ImageType type);
    bool PreservesAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Scales the borders of a sliced image and the tiles of a tiled one.
    float SpriteScale() const { return m_SpriteScale; }
    void SetSpriteScale(float scale);

    /// How much of it shows, from 0 to 1; it works with every type.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    /// A sweep starts `startAngle` degrees clockwise from the top.
    void SetFillMethod(FillMethod method, float startAngle = 0);

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
    float PreferredWidth() override;
    float PreferredHeight() override;

    /// The lines that cut the picture in nine, left to right and bottom to top, with their texture coordinates.
    struct Slices {
        Vec4 x, y, u, v;
        float spriteScale = 1;
    };
    Slices GetSlices() const { return Slice(PictureArea()); }

protected:
    void FillMesh(UIMesh& mesh) override;

private:
    bool IsSliced() const;
    Rect PictureArea() const;
    Slices Slice(const Rect& area) const;
    void AddPicture(UIMesh& mesh, const Rect& area) const;
    void AddTiles(UIMesh& mesh, const Rect& area) const;
    void AddSweep(UIMesh& mesh, const Rect& area) const;
    void AddBar(UIMesh& mesh, const Rect& area) const;
    float Preferred(int axis) const;

    OptionalRef<Sprite> m_Sprite;
    OptionalRef<Sprite> m_Override;
    ImageType m_Type = ImageType::Auto;
    bool m_PreserveAspect = false;
    float m_SpriteScale = 1;
    FillMethod m_Fill = FillMethod::Left;
    float m_FillAmount = 1;
    float m_FillStart = 0;
};

} // namespace Engine

#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A picture shown through a window of texture coordinates, which may lie beyond 0 and 1: the picture repeats, as a
/// scrolling backdrop wants.
class RawImage final : public Graphic {
    ENGINE_TYPE(RawImage, Graphic)

public:
    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// x and y from the picture's bottom left, in pictures; width and height likewise.
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv);

protected:
    void FillMesh(UIMesh& mesh) override;

private:
    OptionalRef<Sprite> m_Sprite;
    Rect m_UvRect{0, 0, 1, 1};
};

} // namespace Engine

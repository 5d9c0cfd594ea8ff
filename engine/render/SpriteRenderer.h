#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Stamps.h"

#include <optional>

namespace Engine {

class Sprite;

/// `Upright` lies in the object's XY plane, `Ground` in its XZ plane; `Camera` always faces the viewer.
ENGINE_ENUM(SpriteFacing, Upright, Ground, Camera);

/// A flat, unlit picture in the world: a sprite, or else one of the built-in stamps.
class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer)

public:
    SpriteRenderer() { CastShadows = false; }

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    /// Without it or a sprite nothing is drawn.
    std::optional<Stamp> Look;
    /// In the object's units. A sprite keeps its proportions within it.
    Vec2 Size{1};
    SpriteFacing Facing = SpriteFacing::Upright;
    bool Additive = false;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;

private:
    OptionalRef<Sprite> m_Sprite;
    Color m_Color;
};

} // namespace Engine

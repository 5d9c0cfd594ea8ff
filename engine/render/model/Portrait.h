#pragma once

#include "engine/scene/Prefab.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite that shows a model prefab at rest. It is drawn when first shown.
class Portrait : public Sprite {
    ENGINE_TYPE(Portrait, Sprite)

public:
    Vec2 Size() const override { return Vec2(static_cast<float>(m_Size)); }
    Ref<Texture> GetTexture(float scale = 1) override;
    void Validate(Problems& problems) const override;

private:
    Prefab<> m_Model;
    /// How far the camera stands above the model's front, and round to its right, in degrees.
    Vec2 m_View{22, 28};
    float m_Zoom = 1;
    /// Moves the middle of the picture, in the model's units.
    Vec3 m_Offset;
    int m_Size = 256;

    Ref<Texture> m_Picture;
};

} // namespace Engine

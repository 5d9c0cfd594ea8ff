#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/Insets.h"

#include <map>

namespace Engine {

class Texture;

/// A picture for the interface or the world. Every `.svg` file is one, drawn afresh for each size that it is shown at.
/// `data-border="24"` (or "horizontal vertical", or "left top right bottom") on the root element slices it in nine.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)

public:
    static Ref<Sprite> FromTexture(Ref<Texture> texture, std::string name = {});

    /// In canvas units: the `width` and `height` of the file, or else those of its `viewBox`.
    virtual Vec2 Size() const { return m_NativeSize; }
    const Insets& Border() const { return m_Border; }
    /// The picture with about `scale` pixels or more for each unit, top row first, alpha premultiplied. Only
    /// drawing asks for it, so a subclass may make it on demand.
    virtual Ref<Texture> GetTexture(float scale = 1);

    void ReadFile(std::string bytes) override;
    void Validate(Problems& problems) const override;

private:
    std::string m_Svg;
    Vec2 m_NativeSize{0};
    Insets m_Border;
    Ref<Texture> m_Fixed;
    /// By half octaves of scale.
    std::map<int, Ref<Texture>> m_Rasters;
};

} // namespace Engine

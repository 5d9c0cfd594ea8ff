#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/ShaderValues.h"

namespace Engine {

/// `Lit` is for models and props; `Ground` adds a fine pattern and drops the gloss; `Foliage` sways above its object's
/// origin. `Water` wants each vertex's distance from the shore in uv.x, negative under land. `Mist` is a drifting
/// curtain. `Interface` marks a material whose values only the interface reads.
ENGINE_ENUM(ShaderKind, Lit, Ground, Foliage, Unlit, Water, Mist, Interface);
ENGINE_ENUM(BlendMode, Opaque, Alpha, Additive);

/// How a surface is drawn. Changing one changes all who share it; `Assets::Clone` makes a private copy.
class Material : public Asset {
    ENGINE_TYPE(Material, Asset)

public:
    static Ref<Material> Create(ShaderKind shader, BlendMode blend = BlendMode::Opaque);
    /// The shared material of that kind with no values of its own.
    static Ref<Material> Default(ShaderKind shader = ShaderKind::Lit);

    /// `unset` is the answer for one that was never switched. In `Keywords`, a leading "-" switches one off.
    bool HasKeyword(std::string_view keyword, bool unset = false) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    ShaderKind Shader = ShaderKind::Lit;
    /// An opaque surface also blends while its `_Color` has alpha below 1.
    BlendMode Blend = BlendMode::Opaque;
    bool TwoSided = false;
    /// Drawn over whatever stands in front of it.
    bool OnTop = false;
    ShaderValues Properties;
    std::vector<std::string> Keywords;
};

} // namespace Engine

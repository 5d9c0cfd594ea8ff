#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/model/ModelRecipe.h"

namespace Engine {

class Limb;

/// Draws its own parts and those of every `Limb` below it, so that a whole creature has one material, one flash and
/// one switch. A `Model` further down, such as a held weapon, is a renderer of its own.
class Model : public Renderer {
    ENGINE_TYPE(Model, Renderer)

public:
    /// What the models at and below `top` show, in the space that `top` stands in. It reads prefabs too.
    static std::vector<PlacedMesh> MeshesOf(const SceneObject& top);

    /// Its own colours, except where its material holds one for a name: `shellColor` for `$shell`.
    ModelColors Colors() const;
    void SetColor(const std::string& name, Color color);

    /// Whether limbs that move on their own make part of it: an animated body, as against a rigid prop.
    bool HasLimbs() const { return !m_Limbs.empty(); }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;
    void OnTransformChanged() override { m_BoundsStale = true; }
    void Validate(Problems& problems) const override;

private:
    friend class Limb;
    struct Piece {
        Mesh mesh;
        Ref<Transform> transform;
    };

    void AddLimb(Ref<Limb> limb);
    void RemoveLimb(Ref<Limb> limb);
    std::span<const Piece> Pieces() const;

    ModelParts m_Parts;
    ModelColors m_Colors;

    std::vector<Ref<Limb>> m_Limbs;
    mutable std::vector<Piece> m_Pieces;
    /// The material that the pieces were coloured for; empty when they must be built again.
    mutable Ref<Material> m_BuiltFor;
    mutable Bounds m_Bounds;
    mutable bool m_BoundsStale = true;
};

} // namespace Engine

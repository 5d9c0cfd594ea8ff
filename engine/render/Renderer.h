#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// Something that cameras draw while it is enabled. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component)

public:
    ~Renderer() override;
    static std::span<Renderer* const> AllEnabled();

    /// Holds all that it draws. It is asked of every renderer for every picture, so keep it cheap.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its meshes, `list.Add(mesh, matrix)`. It must not change the game: headless runs skip it.
    virtual void Collect(DrawList& list) const = 0;
    /// Whether it is enabled and within the main camera's view.
    bool IsVisible() const;

    /// The default lit material when none is set.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material) { m_Material = material; }
    /// Swaps the shared material for a copy that only this renderer uses, and that ends with it.
    Ref<Material> OwnMaterial();

    /// Values that win over the material's, for this renderer alone.
    ShaderValues Overrides;
    bool CastShadows = true;
    /// Among see-through things, a higher one is drawn later whatever its distance.
    int SortingOrder = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    OptionalRef<Material> m_Material;
    Ref<Material> m_OwnMaterial;
    int m_Slot = -1;
};

} // namespace Engine

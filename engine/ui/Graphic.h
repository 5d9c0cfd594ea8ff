#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/UIMesh.h"

namespace Engine {

class Material;

/// Something drawn in a rectangle; one to an object. A subclass fills a mesh, which is kept until it says otherwise.
class Graphic : public UIComponent {
    ENGINE_TYPE(Graphic, UIComponent)

public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }

    /// Draws it with the material's shader and properties; see docs/interface.md.
    Ref<Material> GetMaterial() const;
    void SetMaterial(Ref<Material> material);

    /// What layouts give it if they can; negative for no wish. The height may depend on the present width.
    virtual float PreferredWidth() { return -1; }
    virtual float PreferredHeight() { return -1; }

    /// Has the mesh filled again before it is next drawn.
    void MarkMeshDirty();
    /// The preferred size changed.
    void MarkLayoutDirty();
    /// Filled and modified, now if it is out of date.
    const UIMesh& GetMesh();
    /// How many meshes were filled since the process began.
    static int FillCount();

    /// Whether its rectangle takes the pointer, however transparent it is.
    bool RaycastTarget = true;
    /// Shrinks the area that takes the pointer; negative values widen it.
    Insets RaycastPadding;
    /// Whether the masks above it cut it.
    bool Maskable = true;

    /// Applied while drawing, so changing it costs no mesh work. Selectables and effects set it.
    struct Finish {
        Color tint;
        /// The picture moves towards this colour by its alpha.
        Color overlay = Color::Clear;
        float saturation = 1;
        bool additive = false;
        /// A band of light: `dot(shineLine, (x, y, 1))` runs from -1 to 1 across it.
        Vec3 shineLine{0};
        float shineBrightness = 0;
        float shineSoftness = 1;

        bool operator==(const Finish&) const = default;
    };
    Finish Surface;

    // A subclass that overrides one of these calls it too.
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;

protected:
    /// Adds to an empty mesh, with `GetColor` in the vertices. The default is a plain rectangle.
    virtual void FillMesh(UIMesh& mesh);

private:
    friend struct GraphicQueue;

    Color m_Color;
    OptionalRef<Material> m_Material;
    UIMesh m_FilledMesh;
    bool m_MeshDirty = true;
    bool m_Queued = false;
};

/// Rewrites the mesh of the graphic on its object each time that is filled, in component order.
class MeshModifier : public UIComponent {
    ENGINE_TYPE(MeshModifier, UIComponent)

public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;
    void MarkMeshDirty();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

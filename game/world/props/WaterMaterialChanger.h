#pragma once

#include "game/Prelude.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Pelanor {

/// Developer switches for the look of the water, for buttons to call while its cost is measured.
class WaterMaterialChanger : public Component {
    ENGINE_TYPE(WaterMaterialChanger, Component)

public:
    /// Every renderer of the loaded scenes that stands on the water layer.
    void GetAllWaterRenderers();
    void ToggleVertexColor();
    void ToggleIntersectionFoam();
    void ToggleSurfaceFoam();
    void ToggleAllFeatures();
    void ToggleRippleFoam();
    /// Leaves only the first of the water renderers on, or all of them again.
    void OnlyZone1Water();
    void TurnOffWaterSeeThrough();

    /// Of any kind, not meshes alone: the water is drawn by the terrain's chunks.
    std::vector<Ref<Renderer>> WaterRenderers;
    /// The water's own when unset.
    OptionalRef<Material> WaterMaterial;

private:
    void Toggle(int& toggle, std::string_view keyword);
    Ref<Material> Target();

    int m_IntersectionFoam = 1, m_SurfaceFoam = 1, m_AllFeatures = 1, m_RippleFoam = 1, m_Water = 1, m_VertexColor = 1;
};

/// Scene markers of the coast's authoring: they mark, and do nothing.
class NavmeshBlockOut : public Component {
    ENGINE_TYPE(NavmeshBlockOut, Component)
};

class BeachPathBaker : public Component {
    ENGINE_TYPE(BeachPathBaker, Component)
};

class WaterTester : public Component {
    ENGINE_TYPE(WaterTester, Component)
};

} // namespace Pelanor

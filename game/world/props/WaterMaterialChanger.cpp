/*
 * Switches shader keywords, renderers and a render feature of the water on and off. The keyword
 * switches share one helper, which flips a stored 0 or 1 and applies it to the material that
 * Target picks. The renderer list is filled on demand when it is found empty, so a list set
 * beforehand is used as it stands.
 */
#include "game/world/props/WaterMaterialChanger.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "game/boot/layers/GameLayerTag.h"

namespace Pelanor {

REGISTER(WaterMaterialChanger, WaterRenderers, WaterMaterial, GetAllWaterRenderers, ToggleVertexColor,
         ToggleIntersectionFoam, ToggleSurfaceFoam, ToggleAllFeatures, ToggleRippleFoam, OnlyZone1Water,
         TurnOffWaterSeeThrough);
REGISTER(NavmeshBlockOut);
REGISTER(BeachPathBaker);
REGISTER(WaterTester);

void WaterMaterialChanger::GetAllWaterRenderers()
{
    const int water = GameLayerTag::Instance->WaterLayer();
    WaterRenderers = FindComponents<Renderer>(Inactive::Include);
    // The search takes in renderers of all kinds, inactive ones too, so the layer is what singles
    // out the water.
    std::erase_if(WaterRenderers,
                  [water](const Ref<Renderer>& each) { return each->GetSceneObject()->Layer() != water; });
}

// An assigned material comes first; otherwise the first water renderer supplies its shared one.
// Null means that no water was found even after a fresh search.
Ref<Material> WaterMaterialChanger::Target()
{
    if (WaterMaterial)
        return WaterMaterial;
    if (WaterRenderers.empty())
        GetAllWaterRenderers();
    return WaterRenderers.empty() ? nullptr : WaterRenderers.front()->SharedMaterial();
}

void WaterMaterialChanger::Toggle(int& toggle, std::string_view keyword)
{
    // The flags start at 1, so the first press gives 0 and disables the keyword, and the second
    // gives 1 and enables it.
    toggle = toggle == 1 ? 0 : 1;
    if (const Ref<Material> material = Target())
        material->SetKeyword(keyword, toggle == 1);
    else
        Log::Warning("[WaterMaterialChanger] There is no water to change.");
}

void WaterMaterialChanger::ToggleVertexColor() { Toggle(m_VertexColor, "_USE_VERTEX_COLOR"); }
void WaterMaterialChanger::ToggleIntersectionFoam() { Toggle(m_IntersectionFoam, "_INTERSECTION_FOAM"); }
void WaterMaterialChanger::ToggleSurfaceFoam() { Toggle(m_SurfaceFoam, "_SURFACE_FOAM"); }
void WaterMaterialChanger::ToggleAllFeatures() { Toggle(m_AllFeatures, "_ALLFEATURES"); }
void WaterMaterialChanger::ToggleRippleFoam() { Toggle(m_RippleFoam, "_RIPPLE_FOAM"); }

void WaterMaterialChanger::OnlyZone1Water()
{
    if (WaterRenderers.empty())
        GetAllWaterRenderers();
    m_Water = m_Water == 1 ? 0 : 1;
    // The terrain's chunks share one object, so it is the renderers that are switched.
    for (std::size_t i = 1; i < WaterRenderers.size(); ++i)
        if (WaterRenderers[i])
            WaterRenderers[i]->SetEnabled(m_Water == 1);
}

void WaterMaterialChanger::TurnOffWaterSeeThrough()
{
    // Index 1 exists from two features up.
    if (Rendering::Features.size() < 2)
        return Log::Warning("Renderer Data is missing or does not have a feature at index 1.");
    auto& feature = Rendering::Features[1];
    feature.active = !feature.active;
    Log::Info("Disabled Renderer Feature: {}", feature.name);
}

} // namespace Pelanor

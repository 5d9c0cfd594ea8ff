/*
 * Lets scene objects steer the sight line: one component marks renderers through their overrides,
 * the other writes its place and settings into the shared `Rendering::Sight`, where the last
 * writer wins if there are several.
 */
#include "engine/render/SightLine.h"

#include "engine/content/Register.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"

namespace Engine {

REGISTER(SeeThroughScenery);
REGISTER(SightLineTarget, Radius, Height, Alpha);

void SeeThroughScenery::Start()
{
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->Overrides.SetFloat("_SeeThrough", 1);
}

void SightLineTarget::LateUpdate()
{
    Rendering::Sight.target = GetTransform()->Position() + Math::Up * Height;
    Rendering::Sight.radius = Radius;
    Rendering::Sight.alpha = Alpha;
}

void SightLineTarget::OnDisable() { Rendering::Sight.radius = 0; }

} // namespace Engine

/*
 * Keeps the list of enabled renderers that drawing walks, and hands out shared or privately copied
 * materials. Each renderer remembers its slot in the list, so enabling and disabling need no
 * search. The order of the list changes as renderers leave it.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Enabled()
{
    // Never freed: renderers may outlive the statics.
    static auto& enabled = *new std::vector<Renderer*>;
    return enabled;
}

} // namespace

REGISTER(Renderer, m_Material, Overrides, CastShadows, SortingOrder);

// The list holds bare pointers, so one that is still enabled must leave it here.
Renderer::~Renderer() { Renderer::OnDisable(); }

std::span<Renderer* const> Renderer::AllEnabled() { return Enabled(); }

bool Renderer::IsVisible() const
{
    const Ref<Camera> camera = Camera::Main();
    return m_Slot >= 0 && camera && camera->CullingMask.Contains(GetSceneObject()->Layer()) &&
           camera->Sees(WorldBounds());
}

Ref<Material> Renderer::SharedMaterial() const
{
    if (m_Material)
        return m_Material;
    return Material::Default();
}

Ref<Material> Renderer::OwnMaterial()
{
    // Setting another shared material makes the two differ, so the next call copies that one and
    // destroys the old copy.
    if (!m_OwnMaterial || m_OwnMaterial != m_Material) {
        const Ref<Material> previous = std::exchange(m_OwnMaterial, Assets::Clone(SharedMaterial()));
        m_Material = m_OwnMaterial;
        if (previous)
            Assets::Destroy(previous);
    }
    return m_OwnMaterial;
}

void Renderer::OnEnable()
{
    if (m_Slot >= 0)
        return;
    m_Slot = static_cast<int>(Enabled().size());
    Enabled().push_back(this);
}

void Renderer::OnDisable()
{
    if (m_Slot < 0)
        return;
    // The last entry fills the gap and learns its new slot: A, B, C without A becomes C, B.
    Enabled()[m_Slot] = Enabled().back();
    Enabled()[m_Slot]->m_Slot = m_Slot;
    Enabled().pop_back();
    m_Slot = -1;
}

void Renderer::OnDestroy()
{
    if (m_OwnMaterial)
        Assets::Destroy(m_OwnMaterial);
}

} // namespace Engine

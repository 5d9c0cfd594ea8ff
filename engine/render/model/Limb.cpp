/*
 * Ties geometry to the nearest model: enabling registers the limb there, disabling takes it out,
 * and a move marks the model's bounds stale. Its mesh is built on request, in the model's colours.
 */
#include "engine/render/model/Limb.h"

#include "engine/content/Register.h"
#include "engine/render/model/Model.h"

namespace Engine {

REGISTER(Limb, m_Parts, m_Like, m_Mirror);

Mesh Limb::GetMesh() const
{
    const Ref<Model> model = GetComponentInParent<Model>();
    // Mirror wins over like, and both over the limb's own parts. Only one step is followed: what
    // the other limb itself borrows is not looked at.
    const ModelParts& parts = m_Mirror ? m_Mirror->m_Parts : m_Like ? m_Like->m_Parts : m_Parts;
    return model ? parts.GetMesh(model->Colors(), static_cast<bool>(m_Mirror)) : Mesh();
}

void Limb::OnEnable()
{
    m_Model = GetComponentInParent<Model>();
    if (m_Model)
        m_Model->AddLimb(this);
}

void Limb::OnDisable()
{
    if (m_Model)
        m_Model->RemoveLimb(this);
    m_Model = nullptr;
}

void Limb::OnParentChanged()
{
    if (!IsActiveAndEnabled())
        return;
    // m_Model still holds the former model, so the limb leaves that one before it looks for the
    // new one.
    OnDisable();
    OnEnable();
}

void Limb::OnTransformChanged()
{
    if (Model* model = m_Model.Get())
        model->OnTransformChanged();
}

void Limb::Validate(Problems& problems) const
{
    const Ref<Model> model = GetComponentInParent<Model>();
    if (!model)
        return problems.Error("a limb needs a Model on its object or above it");
    if (!(m_Mirror ? m_Mirror->m_Parts : m_Like ? m_Like->m_Parts : m_Parts))
        problems.Error("a limb needs parts, or another limb that has some");
    for (const std::string& name : m_Parts.MissingColors(model->Colors()))
        problems.Error("the model has no colour '{}'", name);
}

} // namespace Engine

/*
 * Builds and caches the coloured meshes of a model and its registered limbs, and gives them to the
 * draw list. Changing a limb or a colour clears m_BuiltFor; the next call of Pieces then rebuilds
 * the cache and marks the bounds stale. MeshesOf passes the cache by and walks the hierarchy
 * itself, so it needs no registered limbs.
 */
#include "engine/render/model/Model.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/render/model/Limb.h"

namespace Engine {

REGISTER(Model, m_Parts, m_Colors);

std::vector<PlacedMesh> Model::MeshesOf(const SceneObject& top)
{
    std::vector<PlacedMesh> meshes;
    const auto visit = [&meshes](const auto& self, const Transform& object, const Mat4& parent) -> void {
        const Mat4 matrix = parent * Math::Trs(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
        if (const Ref<Model> model = object.GetComponent<Model>(); model && model->m_Parts)
            meshes.push_back({model->m_Parts.GetMesh(model->Colors()), matrix});
        for (const Ref<Limb>& limb : object.GetComponents<Limb>())
            if (const Mesh mesh = limb->GetMesh(); mesh && limb->IsEnabled())
                meshes.push_back({mesh, matrix});
        // An inactive child hides all below it, but top itself is not tested.
        for (const Transform* child : object.ChildSpan())
            if (child->GetSceneObject()->IsActiveSelf())
                self(self, *child, matrix);
    };
    visit(visit, *top.GetTransform(), Mat4(1));
    return meshes;
}

ModelColors Model::Colors() const
{
    const Ref<Material> material = SharedMaterial();
    ModelColors colors;
    // Only names in m_Colors are looked up, so a material can replace a colour but not add one.
    for (const auto& [name, color] : m_Colors)
        colors[name] = material->Properties.GetColor(name + "Color", color);
    return colors;
}

void Model::SetColor(const std::string& name, Color color)
{
    m_Colors[name] = color;
    m_BuiltFor = nullptr;
}

void Model::AddLimb(Ref<Limb> limb)
{
    m_Limbs.push_back(limb);
    m_BuiltFor = nullptr;
}

void Model::RemoveLimb(Ref<Limb> limb)
{
    RemoveFirst(m_Limbs, limb);
    m_BuiltFor = nullptr;
}

std::span<const Model::Piece> Model::Pieces() const
{
    if (const Ref<Material> material = SharedMaterial(); m_BuiltFor != material) {
        m_BuiltFor = material;
        m_BoundsStale = true;
        m_Pieces.clear();
        if (m_Parts)
            m_Pieces.push_back({m_Parts.GetMesh(Colors()), GetTransform()});
        for (const Ref<Limb>& limb : m_Limbs)
            if (const Mesh mesh = limb->GetMesh())
                m_Pieces.push_back({mesh, limb->GetTransform()});
    }
    return m_Pieces;
}

Bounds Model::WorldBounds() const
{
    // This must come first: a rebuild sets m_BoundsStale, which the exchange below reads and
    // clears.
    const std::span<const Piece> pieces = Pieces();
    if (std::exchange(m_BoundsStale, false)) {
        m_Bounds = {GetTransform()->Position(), {}};
        for (const Piece& piece : pieces) {
            const Bounds bounds = piece.mesh.LocalBounds().Transformed(piece.transform->WorldMatrix());
            // The first piece replaces the starting point; growing from it would stretch the box
            // to the model's origin even where no piece reaches it.
            if (&piece == pieces.data())
                m_Bounds = bounds;
            else
                m_Bounds.Encapsulate(bounds);
        }
    }
    return m_Bounds;
}

void Model::Collect(DrawList& list) const
{
    // Matrices are read at each call, so limbs can move without a rebuild.
    for (const Piece& piece : Pieces())
        list.Add(piece.mesh, piece.transform->WorldMatrix());
}

void Model::Validate(Problems& problems) const
{
    for (const std::string& name : m_Parts.MissingColors(m_Colors))
        problems.Error("the model has no colour '{}'", name);
}

} // namespace Engine

/*
 * Keeps one mesh per graphic and refills it only when needed. Marking it dirty queues an active
 * graphic once; FillAll then works through the queue, and an earlier GetMesh does the same work on
 * the spot. Enabled modifiers run on each fresh mesh, after FillMesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Fills meshes at the end of the frame, so that a run without a picture does the same work as one with.
struct GraphicQueue {
    static void FillAll()
    {
        static std::vector<Ref<Graphic>> due;
        // Swapping lets a graphic marked during the loop join the next round without disturbing
        // this one.
        due.swap(waiting);
        for (const Ref<Graphic>& graphic : due) {
            if (!graphic)
                continue;
            // Cleared first, so that a mark made while filling queues it again.
            graphic->m_Queued = false;
            if (graphic->IsActiveAndEnabled())
                Loop::Guarded(graphic.Get(), [&] { graphic->GetMesh(); });
        }
        due.clear();
    }

    static inline std::vector<Ref<Graphic>> waiting;
    static inline int fillCount = 0;
};

REGISTER(Graphic, m_Color, m_Material, RaycastTarget, RaycastPadding, Maskable, SetColor);
REGISTER(MeshModifier);
LOOP_SYSTEM(Layout, GraphicQueue::FillAll, 20);

void Graphic::SetColor(Color color)
{
    if (std::exchange(m_Color, color) != color)
        MarkMeshDirty();
}

Ref<Material> Graphic::GetMaterial() const { return m_Material; }
void Graphic::SetMaterial(Ref<Material> material) { m_Material = material; }

void Graphic::MarkMeshDirty()
{
    m_MeshDirty = true;
    // An inactive graphic just stays dirty; OnEnable marks it again and so queues it.
    if (IsActiveAndEnabled() && !std::exchange(m_Queued, true))
        GraphicQueue::waiting.push_back(this);
}

void Graphic::MarkLayoutDirty() { Layout::MarkForRebuild(RectOf(this)); }

const UIMesh& Graphic::GetMesh()
{
    // The flag drops before the filling, so a mark made during it survives and causes another
    // fill.
    if (!std::exchange(m_MeshDirty, false))
        return m_FilledMesh;
    ++GraphicQueue::fillCount;
    m_FilledMesh.Clear();
    FillMesh(m_FilledMesh);
    for (const Ref<MeshModifier>& modifier : GetComponents<MeshModifier>())
        if (modifier->IsEnabled())
            modifier->ModifyMesh(m_FilledMesh);
    return m_FilledMesh;
}

int Graphic::FillCount() { return GraphicQueue::fillCount; }

void Graphic::OnEnable()
{
    GetRectTransform().Attached.graphic = this;
    MarkMeshDirty();
    MarkLayoutDirty();
}

void Graphic::OnDisable()
{
    // Another graphic may have taken the slot since, and that one must stay.
    if (Graphic*& attached = GetRectTransform().Attached.graphic; attached == this)
        attached = nullptr;
    MarkLayoutDirty();
}

void Graphic::OnRectChanged() { MarkMeshDirty(); }

void Graphic::FillMesh(UIMesh& mesh) { mesh.AddQuad(GetRect(), m_Color); }

void MeshModifier::MarkMeshDirty()
{
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        graphic->MarkMeshDirty();
}

// GetMesh skips disabled modifiers, so switching one either way needs a fresh mesh.
void MeshModifier::OnEnable() { MarkMeshDirty(); }
void MeshModifier::OnDisable() { MarkMeshDirty(); }

} // namespace Engine

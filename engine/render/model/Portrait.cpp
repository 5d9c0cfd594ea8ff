/*
 * Draws a model prefab into a square texture on the first request and returns that same texture
 * from then on. `GetTexture` turns the camera first, measures the vertices along the camera's
 * axes, and then fits an orthographic view around that box.
 */
#include "engine/render/model/Portrait.h"

#include "engine/content/Register.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/model/Model.h"

namespace Engine {

REGISTER(Portrait, m_Model, m_View, m_Zoom, m_Offset, m_Size);

namespace {

/// Leaves a little air around the model.
constexpr float Margin = 1.06f;

/// The box around the vertices as the camera sees them, which is far tighter than one along the world's axes.
Bounds BoundsAlong(const std::vector<PlacedMesh>& meshes, Quat rotation)
{
    const Quat toView = Math::Inverse(rotation);
    std::optional<Bounds> bounds;
    for (const PlacedMesh& placed : meshes) {
        for (const Vertex& vertex : placed.mesh.Data().vertices) {
            const Vec3 point = toView * Math::TransformPoint(placed.matrix, vertex.position);
            // The box starts at the first point, since starting at the origin would stretch it for
            // a model that stands elsewhere.
            if (!bounds)
                bounds = Bounds{point, {}};
            bounds->Encapsulate(point);
        }
    }
    return bounds.value_or(Bounds{{}, Math::One});
}

} // namespace

Ref<Texture> Portrait::GetTexture(float /*scale*/)
{
    if (m_Picture)
        return m_Picture;
    std::vector<PlacedMesh> meshes = Model::MeshesOf(*m_Model.Get());

    CameraView view;
    view.rotation = Math::Euler(m_View.x, 180 + m_View.y, 0);
    const Bounds bounds = BoundsAlong(meshes, view.rotation);
    // Extents of (1, 2, 2) have length 3, so the camera stands 12 plus `near` from the centre.
    // `far` is twice that, which puts the centre midway before `m_Offset` is added.
    const float distance = 4 * Math::Length(bounds.extents) + view.near;
    // The centre is in the camera's axes, so the rotation brings it back to the world's.
    view.position = view.rotation * (bounds.center - Math::Forward * distance) + m_Offset;
    // The larger extent decides, as the picture is square. Extents of 1 and 2 at zoom 2 give 2 *
    // 1.06 / 2 = 1.06.
    view.orthographicSize = std::max(bounds.extents.x, bounds.extents.y) * Margin / m_Zoom;
    view.far = 2 * distance;
    view.size = Size();

    const Ref<RenderTexture> picture = RenderTexture::Create(Vec2i(m_Size));
    picture->SetPicture(view, std::move(meshes));
    return m_Picture = picture;
}

void Portrait::Validate(Problems& problems) const
{
    if (m_Size <= 0 || m_Zoom <= 0)
        problems.Error("a portrait's size and zoom must be above 0");
}

} // namespace Engine

/*
 * Every LateUpdate measures how tall the group stands in the main camera's view, picks a level
 * from that, and touches the renderers only when the level changes. m_Current remembers the last
 * choice.
 */
#include "engine/render/LODGroup.h"

#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"

namespace Engine {

REGISTER(LODGroup, Levels, Size, LocalReferencePoint);

float LODGroup::WorldSpaceScale(const Transform& transform)
{
    const Vec3 scale = glm::abs(transform.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

float LODGroup::DistanceToRelativeHeight(const Camera& camera, float distance, float size)
{
    if (camera.Orthographic)
        return size / 2 / camera.OrthographicSize;
    // With a field of view of 60 degrees, a size of 2 at distance 10 fills 1 / (0.577 * 10), about
    // 0.17.
    return size / 2 / std::max(std::tan(glm::radians(camera.FieldOfView) / 2) * distance, 1e-6f);
}

float LODGroup::RelativeHeight(const Camera& camera) const
{
    const Vec3 reference = GetTransform()->TransformPoint(LocalReferencePoint);
    // A bias of 2 halves the distance, so finer levels hold out twice as far.
    const float distance =
        Math::Length(reference - camera.GetTransform()->Position()) / std::max(Rendering::LodBias, 1e-4f);
    return DistanceToRelativeHeight(camera, distance, WorldSpaceSize());
}

int LODGroup::VisibleLevel(const Camera& camera) const
{
    const float height = RelativeHeight(camera);
    // The first match wins, so Levels must run from the largest threshold down.
    for (int i = 0; i < Count(Levels); ++i)
        if (Levels[i].screenRelativeTransitionHeight <= height)
            return i;
    return MaxLevel();
}

void LODGroup::LateUpdate()
{
    if (const Ref<Camera> camera = Camera::Main(); camera && !Levels.empty())
        Show(VisibleLevel(*camera));
}

// Makes the first Show after enabling set every renderer again.
void LODGroup::OnDisable() { m_Current = -1; }

void LODGroup::Show(int level)
{
    if (level == m_Current)
        return;
    m_Current = level;
    for (int i = 0; i < Count(Levels); ++i)
        for (const Ref<Renderer>& renderer : Levels[i].renderers)
            if (renderer)
                renderer->SetEnabled(i == level);
}

} // namespace Engine

/*
 * Turns the object's recent movement into the points of a ribbon. `LateUpdate` drops marks older
 * than `Seconds`, then adds one once the object is `MinDistance` from the newest.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace Engine {

REGISTER(TrailRenderer, Seconds, MinDistance, Emitting, Clear);

void TrailRenderer::LateUpdate()
{
    const double now = Time::Exact(TimeMode::Scaled);
    std::erase_if(m_Marks, [&](const Mark& mark) { return now - mark.time > Seconds; });
    const Vec3 position = GetTransform()->Position();
    if (Emitting && (m_Marks.empty() || Math::Distance(position, m_Marks.back().position) >= MinDistance))
        m_Marks.push_back({position, now});
}

void TrailRenderer::OnDisable()
{
    RibbonRenderer::OnDisable();
    Clear();
}

std::vector<Vec3> TrailRenderer::WorldPoints() const
{
    std::vector<Vec3> points;
    // The live position closes the gap between the newest mark and the object. Without `Emitting`
    // the band stays behind and ages away.
    if (Emitting && !m_Marks.empty())
        points.push_back(GetTransform()->Position());
    for (auto mark = m_Marks.rbegin(); mark != m_Marks.rend(); ++mark)
        points.push_back(mark->position);
    return points;
}

} // namespace Engine

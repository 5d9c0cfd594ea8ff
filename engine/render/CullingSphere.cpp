/*
 * Keeps a registry of living spheres and tests each against its own viewer or the main camera,
 * calling back when the answer changes. A sphere knows its slot, so its destructor can clear the
 * entry without a search.
 */
#include "engine/render/CullingSphere.h"

#include "engine/core/Loop.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// Holds nulls where spheres went since the last test. Never freed: spheres may outlive the statics.
std::vector<CullingSphere*>& Spheres()
{
    static auto& spheres = *new std::vector<CullingSphere*>;
    return spheres;
}

} // namespace

LOOP_SYSTEM(Draw, CullingSphere::TestAll);

CullingSphere::CullingSphere(Vec3 position, float radius) : Position(position), Radius(radius), m_Slot(Spheres().size())
{
    Spheres().push_back(this);
}

CullingSphere::~CullingSphere() { Spheres()[m_Slot] = nullptr; }

void CullingSphere::TestAll()
{
    std::vector<CullingSphere*>& spheres = Spheres();
    // Gaps are closed here, not in the destructor, because a callback may destroy spheres while
    // the loop below walks the list.
    if (std::erase(spheres, nullptr) > 0)
        for (std::size_t i = 0; i < spheres.size(); ++i)
            spheres[i]->m_Slot = i;

    std::optional<Frustum> mainView;
    if (const Ref<Camera> main = Camera::Main())
        mainView.emplace(main->View().ViewProjection());
    // Walks by index up to the old count: callbacks may add spheres and move the storage, and the
    // new ones wait for the next test.
    for (std::size_t i = 0, count = spheres.size(); i < count; ++i) {
        CullingSphere* sphere = spheres[i];
        if (!sphere || (!sphere->Viewer && !mainView))
            continue;
        const bool visible = sphere->Viewer ? sphere->Viewer->Sees(sphere->Position, sphere->Radius)
                                            : mainView->Touches(sphere->Position, sphere->Radius);
        // The callback is copied first, as it may destroy the sphere that holds it.
        if (std::exchange(sphere->m_Visible, visible) != visible)
            Loop::Guarded(nullptr, [&, notify = sphere->OnChanged] { notify(visible); });
    }
}

} // namespace Engine

#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Camera;

/// Watches whether a sphere is in a camera's view, for as long as it exists. It is tested at the end of each frame,
/// headless too, and counts as hidden until the first test. Without a camera it keeps its answer.
class CullingSphere {
public:
    explicit CullingSphere(Vec3 position = {}, float radius = 1);
    CullingSphere(const CullingSphere&) = delete;
    CullingSphere& operator=(const CullingSphere&) = delete;
    ~CullingSphere();

    bool IsVisible() const { return m_Visible; }

    Vec3 Position;
    float Radius;
    /// The main camera when empty.
    Ref<Camera> Viewer;
    /// It may destroy this sphere or any other.
    Callback<bool> OnChanged;

    static void TestAll();

private:
    std::size_t m_Slot;
    bool m_Visible = false;
};

} // namespace Engine

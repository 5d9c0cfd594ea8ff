#pragma once

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A scene's or an area's own daylight. The one enabled last holds; when it goes, the one before it returns.
class Lighting : public Component {
    ENGINE_TYPE(Lighting, Component)

public:
    Daylight Light;

    /// Makes a change of `Light` show, if this one holds.
    void Apply();
    /// Takes the daylight again from the one that holds, after scenes came or went.
    static void Refresh();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

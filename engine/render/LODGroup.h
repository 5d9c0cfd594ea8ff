#pragma once

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Camera;
class Renderer;

/// Shows one level of detail of a thing at a time: the first level whose threshold its height on the screen still
/// reaches, or else the last. Heights are fractions of the screen's height.
class LODGroup : public Component {
    ENGINE_TYPE(LODGroup, Component)

public:
    struct Level {
        float screenRelativeTransitionHeight = 0;
        std::vector<Ref<Renderer>> renderers;

        FIELDS(screenRelativeTransitionHeight, renderers)
    };

    /// The largest extent of the world scale, so that a group keeps its size when squashed.
    static float WorldSpaceScale(const Transform& transform);
    /// The share of the screen's height that something of that size fills at that distance.
    static float DistanceToRelativeHeight(const Camera& camera, float distance, float size);
    float WorldSpaceSize() const { return WorldSpaceScale(*GetTransform()) * Size; }
    float RelativeHeight(const Camera& camera) const;
    int VisibleLevel(const Camera& camera) const;
    int MaxLevel() const { return static_cast<int>(Levels.size()) - 1; }
    /// The level on show; -1 before the first frame.
    int CurrentLevel() const { return m_Current; }

    std::vector<Level> Levels;
    /// Across the thing, in its own units.
    float Size = 1;
    Vec3 LocalReferencePoint{0};

private:
    void LateUpdate() override;
    void OnDisable() override;
    void Show(int level);

    int m_Current = -1;
};

} // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks every renderer at and below it, inactive ones too, as scenery that thins out where it would hide the target
/// of the sight line.
class SeeThroughScenery final : public Component {
    ENGINE_TYPE(SeeThroughScenery, Component)

    void Start() override;
};

/// Holds the sight line on its object, so that marked scenery between the camera and it thins out.
class SightLineTarget final : public Component {
    ENGINE_TYPE(SightLineTarget, Component)

public:
    /// Of the ball round the object that stays in view; it is about as wide as the object.
    float Radius = 1.6f;
    /// Of the ball's centre above the object.
    float Height = 0.5f;
    /// How much of a thinned surface still shows.
    float Alpha = 0.3f;

    void LateUpdate() override;
    void OnDisable() override;
};

} // namespace Engine

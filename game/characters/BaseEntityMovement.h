#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Characters {

/// Lets a state machine steer a character without knowing how it moves.
class BaseEntityMovement : public Component {
    ENGINE_TYPE(BaseEntityMovement, Component)

public:
    virtual void MoveToPosition(Vec3 targetPosition) = 0;
    virtual void StopMovement() = 0;
    virtual bool AlmostReachedDestination() = 0;
    virtual void SetSpeed(float speed) = 0;
};

} // namespace Characters

using Characters::BaseEntityMovement;

} // namespace Pelanor

#pragma once

#include "sdk/Prelude.h"

namespace Orvanta::Util {

/// Shows other objects a frame after this one appears, and hides them with it.
class VisibleFollower : public Component {
    ENGINE_TYPE(VisibleFollower, Component)

public:
    void SetVisibleFollowers(bool visible);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowNextFrame();

    std::vector<OptionalRef<SceneObject>> _followers;
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::VisibleFollower;
} // namespace Orvanta

#pragma once

#include "game/Prelude.h"

namespace Engine {
struct TextInfo;
}

namespace Pelanor {

/// Bends the label on its object along an arc, after every layout.
class CurvedTextEasy : public Component {
    ENGINE_TYPE(CurvedTextEasy, Component)

public:
    void RefreshCurve();

private:
    void OnEnable() override;
    void OnDisable() override;

    // TODO: curved text: the drawn curve, the Z axis and the setters.
    void Bend(TextInfo& info) const;
    Mat4 ComputeCircleTransformationMatrix(float zeroToOnePos, int lineCharacterCount, float baselineOffset) const;

    float _radius = 100;
    float _fromArcDegrees = 0;
    float _toArcDegrees = 180;
    int _maxDegreesPerLetter = 360;
};

} // namespace Pelanor

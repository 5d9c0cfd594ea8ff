#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "game/Prelude.h"

namespace Engine {
class Text;
struct TextInfo;
} // namespace Engine

namespace CurvedTextEasy {

using namespace Engine;

ENGINE_ENUM(CurveMode, Circle = 0, Curve = 1);
/// The axis the drawn curve lifts letters along; their tilt turns about z for Y and about y for Z.
ENGINE_ENUM(CurveAxis, Y = 0, Z = 1);

/// Bends the label on its object along an arc or a drawn curve, after every layout.
class CurvedTextEasy : public Component {
    ENGINE_TYPE(CurvedTextEasy, Component)

public:
    /// Bends now.
    void WarpText();
    void RefreshCurve();
    /// Lays the text out flat, then bends it again two frames later.
    void RefreshTextAndWarp();

    float rotationStrength() const { return _rotationStrength; }
    void rotationStrength(float value) { Set(_rotationStrength, Math::Clamp01(value)); }
    float curveScaling() const { return _curveScaling; }
    void curveScaling(float value) { Set(_curveScaling, value); }
    float radius() const { return _radius; }
    void radius(float value) { Set(_radius, value); }
    float fromArcDegrees() const { return _fromArcDegrees; }
    void fromArcDegrees(float value) { Set(_fromArcDegrees, value); }
    float toArcDegrees() const { return _toArcDegrees; }
    void toArcDegrees(float value) { Set(_toArcDegrees, value); }
    int maxDegreesPerLetter() const { return _maxDegreesPerLetter; }
    void maxDegreesPerLetter(int value) { Set(_maxDegreesPerLetter, value); }

    // Curve mode measures along the drawn curve, so that letters keep even gaps on its slopes.
    float CalculateCurveArcLength(float boundsMinX, float boundsMaxX) const
    {
        return CalculateCurveArcLengthBetweenParameters(0, 1, boundsMinX, boundsMaxX);
    }
    float CalculateCurveArcLengthBetweenParameters(float t0, float t1, float boundsMinX, float boundsMaxX) const;
    float FindParameterFromArcLength(float targetArcLength, float totalArcLength, float boundsMinX,
                                     float boundsMaxX) const
    {
        return FindParameterFromArcLengthBetweenParameters(targetArcLength, totalArcLength, 0, 1, boundsMinX,
                                                           boundsMaxX);
    }
    float FindParameterFromArcLengthBetweenParameters(float targetArcLength, float totalArcLength, float t0, float t1,
                                                      float boundsMinX, float boundsMaxX) const;
    Mat4 ComputeCircleTransformationMatrix(float zeroToOnePos, int lineCharacterCount, float baselineOffset) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine RewarpAfterFlatLayout();

    template<class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        RefreshCurve();
    }
    void Bend(TextInfo& info) const;
    void BendCircle(TextInfo& info, std::span<const int> glyphs, float minX, float width, int line) const;
    void BendCurve(TextInfo& info, std::span<const int> glyphs, float minX, float maxX, float sum) const;
    float CurveAt(float time) const { return vertexCurve.Evaluate(Math::Clamp01(time)); }
    /// Says nothing unless `showDebugInfo` is on.
    void Trace(LogLevel level, std::string_view message) const;

public:
    OptionalRef<Text> text;
    CurveMode curveMode = CurveMode::Circle;
    CurveAxis curveAxis = CurveAxis::Y;

private:
    float _rotationStrength = 1;

public:
    /// An arch whose steep ends reach only a little way in.
    Engine::Curve vertexCurve{{{.time = 0, .value = 0, .outTangent = 30, .outWeight = 0.01f},
                               {.time = 0.5f, .value = 0.25f},
                               {.time = 1, .value = 0, .inTangent = -30, .inWeight = 0.01f}}};

private:
    float _curveScaling = 100;
    float _radius = 100;
    float _fromArcDegrees = 0;
    float _toArcDegrees = 180;
    int _maxDegreesPerLetter = 360;

public:
    bool showDebugInfo = false;

private:
    RoutineHandle _rewarp;
};

} // namespace CurvedTextEasy

namespace Pelanor {
using ::CurvedTextEasy::CurvedTextEasy;
} // namespace Pelanor

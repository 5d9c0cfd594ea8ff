#include "game/ui/text/CurvedTextEasy.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

namespace Pelanor {

REGISTER(CurvedTextEasy, _radius, _fromArcDegrees, _toArcDegrees, _maxDegreesPerLetter);

void CurvedTextEasy::OnEnable()
{
    GetComponent<Text>()->OnGlyphsPlaced.Subscribe(this, &CurvedTextEasy::Bend);
    RefreshCurve();
}

void CurvedTextEasy::OnDisable()
{
    GetComponent<Text>()->OnGlyphsPlaced.UnsubscribeAll(this);
    RefreshCurve();
}

void CurvedTextEasy::RefreshCurve() { GetComponent<Text>()->MarkGlyphsDirty(); }

void CurvedTextEasy::Bend(TextInfo& info) const
{
    for (TextInfo::Glyph& glyph : info.glyphs) {
        const TextInfo::Line& line = info.lines[glyph.line];
        const float middle = (glyph.corners[0].x + glyph.corners[2].x) / 2;
        const float along = line.width > 0.0001f ? (middle - line.left) / line.width : 0.5f;
        const int characters = line.lastVisibleCharacter - line.firstVisibleCharacter + 1;
        const Mat4 placement =
            ComputeCircleTransformationMatrix(along, characters, line.baseline - info.lines[0].baseline);
        for (Vec3& corner : glyph.corners)
            corner = Vec3(placement * Vec4(corner - Vec3(middle, glyph.baseline, 0), 1));
    }
}

Mat4 CurvedTextEasy::ComputeCircleTransformationMatrix(float zeroToOnePos, int lineCharacterCount,
                                                       float baselineOffset) const
{
    const float available = _toArcDegrees - _fromArcDegrees;
    const float used =
        std::copysign(std::min<float>(std::abs(available), lineCharacterCount * _maxDegreesPerLetter), available);
    const float angle = glm::radians(_fromArcDegrees + (available - used) / 2 + Math::Clamp01(zeroToOnePos) * used);
    const Vec2 outwards(-std::cos(angle), std::sin(angle));

    Mat4 placement(1);
    placement[0] = Vec4(outwards.y, -outwards.x, 0, 0);
    placement[1] = Vec4(outwards, 0, 0);
    placement[3] = Vec4(outwards * (_radius + baselineOffset), 0, 1);
    return placement;
}

} // namespace Pelanor

/*
 * Bends laid-out text along a circle or a curve by moving the corners of its glyphs. While
 * enabled, Bend runs whenever the text reports that its glyphs are placed, and it treats each line
 * on its own. The refresh methods do not bend anything themselves; they mark the glyphs dirty, and
 * the layout that follows calls Bend. In circle mode a matrix places each letter, while in curve
 * mode a letter is lifted and tilted where it stands. The arc length functions spread the letters
 * evenly along the curve.
 */
#include "game/ui/text/CurvedTextEasy.h"

#include "engine/content/Register.h"
#include "engine/text/Text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace CurvedTextEasy {

REGISTER(CurvedTextEasy, text, curveMode, curveAxis, _rotationStrength, vertexCurve, _curveScaling, _radius,
         _fromArcDegrees, _toArcDegrees, _maxDegreesPerLetter, showDebugInfo);

namespace {

constexpr int ArcSteps = 100;

} // namespace

void CurvedTextEasy::OnCreate()
{
    if (!text)
        text = GetComponent<Text>();
}

void CurvedTextEasy::OnEnable()
{
    if (!text)
        return Trace(LogLevel::Error, "OnEnable - Text component is NULL");
    // Removed first, so that there is a single subscription; a second Bend on the same layout
    // would bend corners that are already bent.
    text->OnGlyphsPlaced.UnsubscribeAll(this);
    text->OnGlyphsPlaced.Subscribe(this, &CurvedTextEasy::Bend);
    RefreshCurve();
}

void CurvedTextEasy::OnDisable()
{
    if (!text)
        return;
    text->OnGlyphsPlaced.UnsubscribeAll(this);
    // Laid out again, it lies flat.
    text->MarkGlyphsDirty();
}

void CurvedTextEasy::WarpText()
{
    if (!text) {
        Trace(LogLevel::Error, "WarpText - Text component is NULL");
        return;
    }
    text->MarkGlyphsDirty();
}

void CurvedTextEasy::RefreshCurve() { WarpText(); }

void CurvedTextEasy::RefreshTextAndWarp()
{
    if (!text)
        return Trace(LogLevel::Error, "RefreshTextAndWarp - Text component is NULL");
    // A newer request replaces one still waiting for its frames.
    _rewarp.Stop();
    _rewarp = StartRoutine(RewarpAfterFlatLayout());
}

Routine CurvedTextEasy::RewarpAfterFlatLayout()
{
    // The text is laid out again rather than emptied and refilled: refilling it would drop its translation, which
    // follows a change of language. It stays bent meanwhile, as every layout bends it.
    text->MarkGlyphsDirty();
    co_await NextFrame();
    text->MarkGlyphsDirty();
    co_await NextFrame();
    WarpText();
}

void CurvedTextEasy::Trace(LogLevel level, std::string_view message) const
{
    // Errors are silent too unless showDebugInfo is on.
    if (showDebugInfo)
        Log::Write(level, fmt::format("[CurvedTextEasy] {}", message));
}

void CurvedTextEasy::Bend(TextInfo& info) const
{
    if (info.glyphs.empty())
        return Trace(LogLevel::Warning, "WarpText - characterCount is 0");
    std::vector<int> glyphs;
    for (int line = 0; line < Count(info.lines); ++line) {
        glyphs.clear();
        // The infinities let the first glyph of the line set both bounds.
        float minX = Math::Infinity, maxX = -Math::Infinity, sum = 0;
        for (int i = 0; i < Count(info.glyphs); ++i) {
            const TextInfo::Glyph& glyph = info.glyphs[i];
            if (glyph.line != line)
                continue;
            glyphs.push_back(i);
            minX = std::min(minX, glyph.corners[0].x);
            maxX = std::max(maxX, glyph.corners[2].x);
            // Adds up letter widths without the gaps, so the sum can be smaller than maxX - minX.
            sum += glyph.corners[2].x - glyph.corners[1].x;
        }
        // A line without glyphs has no bounds to work with.
        if (glyphs.empty())
            continue;
        if (curveMode == CurveMode::Circle)
            BendCircle(info, glyphs, minX, maxX - minX, line);
        else
            BendCurve(info, glyphs, minX, maxX, sum);
    }
    Trace(LogLevel::Info, "WarpText - COMPLETED successfully");
}

void CurvedTextEasy::BendCircle(TextInfo& info, std::span<const int> glyphs, float minX, float width, int line) const
{
    const TextInfo::Line& row = info.lines[line];
    // Counts from the first to the last visible character, so spaces inside the line take up arc
    // as well.
    const int characters = row.lastVisibleCharacter - row.firstVisibleCharacter + 1;
    for (const int index : glyphs) {
        TextInfo::Glyph& glyph = info.glyphs[index];
        const float middle = (glyph.corners[0].x + glyph.corners[2].x) / 2;
        // The letter's place in the line from 0 to 1. With minX 0 and width 200, a letter from 40
        // to 60 has its middle at 50 and gets 0.25. A line with no width goes to the middle of the
        // arc.
        const float along = width > 0.0001f ? (middle - minX) / width : 0.5f;
        const Mat4 placement =
            ComputeCircleTransformationMatrix(along, characters, row.baseline - info.lines[0].baseline);
        for (Vec3& corner : glyph.corners)
            corner = Vec3(placement * Vec4(corner.x - middle, corner.y - glyph.baseline, corner.z, 1));
    }
}

// Letters keep their x position; the curve gives each one a lift and a tilt. Where the curve is
// read depends on the distance travelled along it, not on x.
void CurvedTextEasy::BendCurve(TextInfo& info, std::span<const int> glyphs, float minX, float maxX, float sum) const
{
    const float length = CalculateCurveArcLength(minX, maxX);
    const bool tilts = _rotationStrength > 0.0001f && !Math::Approximately(_curveScaling, 0);
    float travelled = 0;
    for (const int index : glyphs) {
        TextInfo::Glyph& glyph = info.glyphs[index];
        const float width = glyph.corners[2].x - glyph.corners[1].x;
        // The middle of the letter as a share of all widths. Widths 10, 20 and 10 give 0.125, 0.5
        // and 0.875.
        const float share = sum > 0.0001f ? (travelled + width / 2) / sum : 0.5f;
        const float time = length <= 0.0001f ? 0.5f : FindParameterFromArcLength(length * share, length, minX, maxX);
        travelled += width;
        const float lift = CurveAt(time) * _curveScaling;

        float angle = 0;
        if (tilts) {
            // The slope is taken between two points close to either side. At the ends the clamp
            // leaves one side only, and the x part shrinks with it, so the ratio stays right.
            const float before = Math::Clamp01(time - 0.005f), after = Math::Clamp01(time + 0.005f);
            Vec2 slope((maxX - minX) * (after - before), _curveScaling * (CurveAt(after) - CurveAt(before)));
            slope = Math::SqrLength(slope) < 1e-8f ? Vec2(1, 0) : glm::normalize(slope);
            // With a span of 100, a scaling of 10 and a curve rising 0.1 over the 0.01 step, the
            // slope is (1, 1) and the angle 45 degrees. A strength of 0.5 makes it 22.5.
            angle = glm::degrees(std::atan2(slope.y, slope.x));
            // A slope never turns a letter upside down.
            if (angle > 90)
                angle = 180 - angle;
            else if (angle < -90)
                angle = -180 - angle;
            angle *= _rotationStrength;
        }
        const Vec3 axis = curveAxis == CurveAxis::Y ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        const Vec3 raise = curveAxis == CurveAxis::Y ? Vec3(0, lift, 0) : Vec3(0, 0, lift);
        const Mat4 turn = glm::rotate(Mat4(1), glm::radians(angle), axis);
        const Vec3 centre = (glyph.corners[0] + glyph.corners[1] + glyph.corners[2] + glyph.corners[3]) / 4.0f;
        // Turned around its own centre, so the tilt does not shift the letter; the lift is added
        // afterwards.
        for (Vec3& corner : glyph.corners)
            corner = centre + Vec3(turn * Vec4(corner - centre, 0)) + raise;
    }
}

// Adds up 100 short pieces, each measured at its middle. A flat curve over a span of 200 gives 100
// pieces of 2, so 200.
float CurvedTextEasy::CalculateCurveArcLengthBetweenParameters(float t0, float t1, float boundsMinX,
                                                               float boundsMaxX) const
{
    const float step = (t1 - t0) / ArcSteps, span = boundsMaxX - boundsMinX;
    float length = 0;
    for (int i = 0; i < ArcSteps; ++i) {
        const float sample = t0 + step * (i + 0.5f);
        const float slope = (CurveAt(sample + 0.0001f) - CurveAt(sample - 0.0001f)) * _curveScaling / 0.0002f;
        length += step * std::sqrt(span * span + slope * slope);
    }
    return length;
}

// Inverts the arc length: builds a table of running lengths, finds the two entries around the
// target and interpolates. On a flat curve with span 200, a target of 50 falls at about entry 25
// of 100 and returns about 0.25.
float CurvedTextEasy::FindParameterFromArcLengthBetweenParameters(float targetArcLength, float totalArcLength, float t0,
                                                                  float t1, float boundsMinX, float boundsMaxX) const
{
    const float step = (t1 - t0) / ArcSteps, span = boundsMaxX - boundsMinX;
    std::array<float, ArcSteps + 1> table{};
    for (int i = 0; i < ArcSteps; ++i) {
        const float sample = t0 + step * (i + 0.5f);
        const float slope = (CurveAt(sample + 0.0001f) - CurveAt(sample - 0.0001f)) * _curveScaling / 0.0002f;
        table[i + 1] = table[i] + step * std::sqrt(span * span + slope * slope);
    }
    const float share = totalArcLength != 0 ? Math::Clamp01(targetArcLength / totalArcLength) : 0;
    // Scaled to the table's own total, so a small difference from the length passed in cannot push
    // the target past the end.
    const float target = share * table.back();
    int lo = 0, hi = ArcSteps;
    // The table never falls when t0 is below t1, which the halving relies on. It stops when lo and
    // hi are neighbours.
    while (hi - lo >= 2) {
        const int middle = (lo + hi) / 2;
        (table[middle] < target ? lo : hi) = middle;
    }
    // A piece with almost no length would make the division below blow up, so its start is
    // returned.
    if (table[hi] - table[lo] < 0.0001f)
        return t0 + step * lo;
    const float fraction = Math::Clamp01((target - table[lo]) / (table[hi] - table[lo]));
    return Math::Clamp01(t0 + step * (lo + fraction));
}

// Builds the matrix that puts a letter on the circle and turns it to follow the arc.
Mat4 CurvedTextEasy::ComputeCircleTransformationMatrix(float zeroToOnePos, int lineCharacterCount,
                                                       float baselineOffset) const
{
    const float total = std::abs(_toArcDegrees - _fromArcDegrees);
    // Short lines use only part of the arc and are centred in it. For an arc from 0 to 180, six
    // characters and 10 degrees per letter, used is 60 and the margin 60, so the line runs from 60
    // to 120.
    const float used = std::min(total, float(lineCharacterCount) * _maxDegreesPerLetter);
    const float margin = (total - used) / 2;
    const bool forwards = _fromArcDegrees < _toArcDegrees;
    const float start = forwards ? _fromArcDegrees + margin : _fromArcDegrees - margin;
    const float end = forwards ? start + used : start - used;
    const auto angleAt = [&](float t) { return glm::radians(start + Math::Clamp01(t) * (end - start)); };
    const float theta = angleAt(zeroToOnePos), next = angleAt(zeroToOnePos + 0.0001f);

    // Each line gets its own radius: with _radius 100, a baseline 30 below the first line's gives
    // 70.
    const float r = _radius + baselineOffset;
    const Vec3 position = curveAxis == CurveAxis::Y ? Vec3(-r * std::cos(theta), r * std::sin(theta), 0)
                                                    : Vec3(-r * std::cos(theta), 0, r * std::sin(theta));
    // At the end of the line both angles are clamped to the same value, and this difference is
    // zero.
    Vec2 direction(std::cos(theta) - std::cos(next), std::sin(next) - std::sin(theta));
    // So close together that the tangent of the circle stands in.
    if (Math::SqrLength(direction) < 1e-6f)
        direction = {-std::sin(theta), -std::cos(theta)};
    const float size = Math::Length(direction);
    direction = size > 1e-5f ? direction / size : Vec2(0);
    const float a = glm::degrees(std::acos(std::clamp(direction.x, -1.0f, 1.0f)));
    // acos only covers 0 to 180 degrees, so the sign of y picks the half of the circle. It is
    // flipped for the other axis, where the turn is around y.
    const bool upper = curveAxis == CurveAxis::Y ? direction.y > 0 : -direction.y > 0;
    const float s = upper ? a : 360 - a;
    const Vec3 axis = curveAxis == CurveAxis::Y ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    // With the tangent and a strength of 1, a letter at 90 degrees has direction (-1, 0), so s is
    // 180. The added 180 makes a full turn, and the letter stands upright at the top.
    return glm::rotate(glm::translate(Mat4(1), position), glm::radians(_rotationStrength * (s + 180)), axis);
}

} // namespace CurvedTextEasy

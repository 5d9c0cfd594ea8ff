/*
 * Reads recipe parts from content and turns them into coloured triangles. AppendTo builds a part
 * once, from another recipe, an eye, a group or a solid, and then appends it for each repeat and
 * mirror image. A solid starts in SurfaceOf, which picks the shape, gets its taper and roughness
 * in AddSolid, and ends in AddSurface, which works out normals, paints corners and shares equal
 * vertices. Named colours are looked up only while building, so one part can serve models of
 * different colours.
 */
#include "engine/render/model/ModelPart.h"

#include "engine/content/Register.h"
#include "engine/core/Lists.h"
#include "engine/render/MeshData.h"
#include "engine/render/model/Solids.h"

#include <algorithm>
#include <map>

namespace Engine {
namespace {

using Solids::Face;
using Solids::Surface;

/// Edges sharper than 78 degrees stay sharp, so that a five-sided tube still looks round and a box square.
constexpr float SmoothEdge = 0.2f;
// The cosine of about 2.6 degrees: only faces in nearly the same plane are blended, such as the
// two triangles of a box's side.
constexpr float FlatEdge = 0.999f;
constexpr Color PupilColor = Color::FromBytes(0x1B, 0x22, 0x38);

// Snaps a point to a grid of 1/4096, so that corners that differ by a rounding error share a key:
// 0.5 gives 2048, and 0.50001 gives 2048.04, which rounds to the same.
std::array<int, 3> CellOf(Vec3 point)
{
    const Vec3i cell(glm::round(point * 4096.0f));
    return {cell.x, cell.y, cell.z};
}

/// Shades the surface and adds it, sharing the vertices that agree. `paint` gives a corner's colour.
template<class F>
void AddSurface(MeshData& mesh, const Surface& surface, float smoothEdge, float glow, F paint)
{
    struct Junction {
        /// Each face's normal, and its angle here as its weight.
        std::vector<std::pair<Vec3, float>> faces;
        // Indices into the mesh; there are several where a sharp edge or a paint border splits the
        // corner.
        std::vector<std::uint32_t> vertices;
    };
    const auto normalOf = [](const Face& face) {
        // The cross product of a small triangle is tiny, about 1e-6 for edges of 0.001, so it is
        // scaled up before it is normalized. The direction stays the same.
        return Math::Normalize(Math::Cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]) *
                               1e4f);
    };
    std::map<std::array<int, 3>, Junction> junctions;
    // This pass must finish before the next, since a corner's normal depends on all the faces that
    // meet there.
    for (const Face& face : surface) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 corner = face.corners[i];
            const float angle = Math::Angle(face.corners[(i + 1) % 3] - corner, face.corners[(i + 2) % 3] - corner);
            // Weighing by angle keeps the cut into triangles from tilting the normal: two corners
            // of 45 degrees count about as much as one of 90. The small addition leaves even a
            // zero angle some weight.
            junctions[CellOf(corner)].faces.emplace_back(normalOf(face), angle + 0.01f);
        }
    }

    for (const Face& face : surface) {
        const Vec3 normal = normalOf(face);
        for (int i = 0; i < 3; ++i) {
            Junction& junction = junctions[CellOf(face.corners[i])];
            Vec3 sum;
            // Faces beyond the edge limit stay out, so one point can have several normals. At a
            // box's corner the other sides have a dot product of 0 and do not count.
            for (const auto& [other, weight] : junction.faces)
                if (Math::Dot(normal, other) > smoothEdge)
                    sum += other * weight;
            const Vertex vertex{face.corners[i], Math::Normalize(sum), paint(face, i), {glow, 0}};
            // Position needs no test, as a junction is a single cell, nor does glow, which is the
            // same for the whole surface.
            auto same = std::ranges::find_if(junction.vertices, [&](std::uint32_t index) {
                return mesh.vertices[index].normal == vertex.normal && mesh.vertices[index].color == vertex.color;
            });
            if (same == junction.vertices.end())
                same = junction.vertices.insert(same, mesh.Add(vertex));
            mesh.indices.push_back(*same);
        }
    }
}

template<class F>
void MoveCorners(Surface& surface, F move)
{
    for (Face& face : surface)
        for (Vec3& corner : face.corners)
            corner = move(corner);
}

Bounds BoundsOf(const Surface& surface)
{
    // Starting from a real corner keeps the origin out of the box unless the surface reaches it.
    Bounds bounds{surface.empty() ? Math::Zero : surface.front().corners[0], {}};
    for (const Face& face : surface)
        for (const Vec3& corner : face.corners)
            bounds.Encapsulate(corner);
    return bounds;
}

/// The value at `t` of a line through evenly spaced values.
template<class T>
T Sample(const std::vector<T>& values, float t)
{
    // With three values and t = 0.75 the place is 1.5, halfway between the second and third. At t
    // = 1 the min below keeps the upper neighbour inside the list, which must not be empty.
    const float place = Math::Clamp01(t) * static_cast<float>(values.size() - 1);
    const int index = static_cast<int>(place);
    return Math::Lerp(values[index], values[std::min(index + 1, Count(values) - 1)], place - static_cast<float>(index));
}

/// The same for equal points, so that a roughened surface stays closed.
Vec3 Jitter(Vec3 point, int seed)
{
    std::uint32_t state = static_cast<std::uint32_t>(seed);
    const auto mix = [&state](int value) {
        state = (state ^ static_cast<std::uint32_t>(value)) * 0x9E3779B1u + 0x7F4A7C15u;
        state ^= state >> 15;
        // The low 16 bits become a number from -1 to just above 1.
        return static_cast<float>(state & 0xFFFF) / 0x7FFF - 1;
    };
    for (const int value : CellOf(point))
        mix(value);
    // A braced list is evaluated from left to right, so x, y and z get their numbers in a fixed
    // order.
    return {mix(1), mix(2), mix(3)};
}

// Needs at least two points, because t divides by their number less one.
std::vector<Vec4> PathOf(const std::vector<ModelPoint>& points, const ModelPart& part, bool closed)
{
    std::vector<Vec4> path;
    for (const ModelPoint& point : points) {
        const float t = static_cast<float>(path.size()) / static_cast<float>(points.size() - 1);
        path.push_back(point.value);
        // A negative w means that the point gave no radius. It then takes one from the part's list
        // by its index: with radii 0.2 and 0.1, the third of five points gets 0.15. This comes
        // before smoothing, so that no placeholder is blended in.
        if (point.value.w < 0)
            path.back().w = part.radius.empty() ? 0.05f : Sample<float>(part.radius, t);
    }
    return Solids::Smooth(path, part.smooth, closed);
}

std::vector<Vec2> OutlineOf(const std::vector<ModelPoint>& points, const ModelPart& part, bool closed)
{
    const std::vector<Vec4> path = PathOf(points, part, closed);
    // Each Vec4 is cut down to its x and y.
    return {path.begin(), path.end()};
}

Surface SurfaceOf(const ModelPart& part)
{
    const auto sides = [&](int usual) { return part.sides > 0 ? part.sides : usual; };
    const auto rod = [&](float start, float end, bool roundEnds) {
        return Solids::Tube(std::array{Vec4(part.from, start), Vec4(part.to, end)}, sides(8), roundEnds);
    };
    if (part.box)
        return Solids::Box(*part.box, part.bevel);
    if (part.ring)
        return Solids::Ring(part.ring->x, part.ring->y, sides(10));
    if (part.cylinder)
        return rod(*part.cylinder, *part.cylinder, false);
    // A lone number makes a pointed cone, as the far end gets radius 0. A lone capsule number
    // serves both ends, being front and back at once.
    if (!part.cone.empty())
        return rod(part.cone.front(), part.cone.size() > 1 ? part.cone.back() : 0, false);
    if (!part.capsule.empty())
        return rod(part.capsule.front(), part.capsule.back(), true);
    if (part.tube.size() > 1)
        return Solids::Tube(PathOf(part.tube, part, false), sides(6), true);
    if (part.lathe.size() > 1)
        return Solids::Lathe(OutlineOf(part.lathe, part, false), sides(10));

    Surface surface;
    if (part.ball) {
        surface = Solids::Ball(sides(10), part.rings);
        // The poles lie on the axis that the paint follows, so that its bands run along edges.
        const Quat poles = part.along == ModelAxis::x   ? Math::Euler(0, 0, -90)
                           : part.along == ModelAxis::z ? Math::Euler(90, 0, 0)
                                                        : Math::Identity;
        // The turn comes before the scale, so that the ball's sizes stay on the part's own axes.
        MoveCorners(surface, [&](Vec3 corner) { return poles * corner * *part.ball; });
    } else if (part.extrude.size() > 2) {
        surface = Solids::Extrude(OutlineOf(part.extrude, part, true), part.depth, part.bevel);
        // Both moves are quarter turns. Without the minus sign they would be mirrorings, which
        // reverse the winding of the triangles.
        if (part.plane == ModelPlane::xz)
            MoveCorners(surface, [](Vec3 corner) { return Vec3(corner.x, -corner.z, corner.y); });
        else if (part.plane == ModelPlane::zy)
            MoveCorners(surface, [](Vec3 corner) { return Vec3(-corner.z, corner.y, corner.x); });
    }
    return surface;
}

void AddSolid(MeshData& mesh, const ModelPart& part, const ModelColors& colors)
{
    Surface surface = SurfaceOf(part);
    // Measured before taper and roughness, and used for the paint too.
    const Bounds bounds = BoundsOf(surface);
    // length and around name no axis, so the taper then follows y.
    const int axis = part.along <= ModelAxis::z ? static_cast<int>(part.along) : 1;
    const auto progressOf = [&](Vec3 point) {
        return Math::InverseLerp(bounds.Min()[axis], bounds.Max()[axis], point[axis]);
    };
    MoveCorners(surface, [&](Vec3 corner) {
        // A taper of 0.4 leaves the full width at the low end, 0.8 of it halfway and 0.6 at the
        // high end. Size along the axis is kept.
        Vec3 width(1 - part.taper * progressOf(corner));
        width[axis] = 1;
        return corner * width + Jitter(corner, part.seed) * part.rough;
    });

    std::vector<Color> paints;
    for (const Paint& paint : part.color)
        paints.push_back(paint.Resolve(colors));
    if (paints.empty())
        paints.push_back(Color::White);
    const auto progressAt = [&](const Face& face, int corner) {
        return part.along == ModelAxis::length ? face.progress[corner] : progressOf(face.corners[corner]);
    };
    AddSurface(
        mesh, surface, part.flat || part.box ? FlatEdge : SmoothEdge, part.glow, [&](const Face& face, int corner) {
            // Each slice has one paint, and the list starts over when it runs out.
            if (part.along == ModelAxis::around)
                return paints[face.slice % paints.size()];
            if (part.bands <= 0)
                return Sample(paints, Math::InverseLerp(part.range.x, part.range.y, progressAt(face, corner)));
            // Both triangles of a quad span the same stretch, so they fall into the same band.
            const auto [low, high] = std::minmax({progressAt(face, 0), progressAt(face, 1), progressAt(face, 2)});
            const float middle = Math::InverseLerp(part.range.x, part.range.y, (low + high) / 2);
            // With 4 bands and 2 paints, a middle of 0.6 gives 2.4, so band 2 and the first paint
            // again. The min keeps a middle of 1 in the last band.
            return paints[std::min(static_cast<int>(middle * static_cast<float>(part.bands)), part.bands - 1) %
                          paints.size()];
        });
}

void AddEye(MeshData& mesh, const ModelPart& part, const ModelColors& colors)
{
    // A band of a sphere, between angles measured from `axis`, given from the widest down.
    const auto addCap = [&](Vec3 axis, float size, std::initializer_list<float> angles, int sides, Color color,
                            float glow) {
        // Each angle becomes a distance from the axis and a height along it: 90 gives the full
        // radius at height 0, and 0 gives the pole.
        std::vector<Vec2> profile;
        for (const float angle : angles)
            profile.push_back(Vec2(std::sin(angle * Math::Deg2Rad), std::cos(angle * Math::Deg2Rad)) *
                              (size * *part.eye));
        Surface cap = Solids::Lathe(profile, sides);
        const Quat facing = Math::FromToRotation(Math::Up, axis);
        MoveCorners(cap, [&](Vec3 corner) { return facing * corner; });
        AddSurface(mesh, cap, SmoothEdge, glow, [&](const Face&, int) { return color; });
    };
    const int sides = part.sides > 0 ? part.sides : 10;
    const Quat gaze = Math::LookRotation(part.look);
    // The pupil is a share of the eye's radius, turned into an angle: 0.6 gives about 37 degrees.
    // The upper limit of 0.95 gives 71.8, just below the 72 used next, so that the angles keep
    // falling.
    const float pupil = std::asin(Math::Clamp(part.pupil, 0.1f, 0.95f)) * Math::Rad2Deg;
    const Color white = part.color.empty() ? Color::White : part.color.front().Resolve(colors);

    if (part.back) {
        addCap(part.look, 1, {100, 72, pupil}, sides, white, 0.55f);
        addCap(part.look, 1, {180, 140, 100}, sides, part.back->Resolve(colors), 0);
    } else {
        addCap(part.look, 1, {180, 125, 80, pupil}, sides, white, 0.55f);
    }
    addCap(part.look, 1, {pupil, 0}, sides, PupilColor, 0.5f);
    // The glint sits slightly above the pupil, so the two surfaces do not coincide. Its tilt and
    // width are shares of the pupil's angle, which keeps it within the pupil at every size.
    addCap(gaze * Math::Euler(-pupil * 0.45f, pupil * 0.25f, 0) * Math::Forward, 1.01f, {pupil * 0.32f, 0}, 6,
           Color::White, 1);
    if (part.lid)
        addCap(gaze * Math::Euler(-14, 0, part.frown) * Math::Up, 1.12f, {76, 42, 0}, 8, part.lid->Resolve(colors), 0);
}

} // namespace

Color Paint::Resolve(const ModelColors& colors) const
{
    Color base = color;
    if (!name.empty()) {
        const auto found = colors.find(name);
        // An unknown name shows up as magenta instead of stopping the build.
        base = found == colors.end() ? Color::Magenta : found->second;
    }
    if (shade >= 1)
        return Math::Lerp(base, Color::White.WithAlpha(base.a), shade - 1);
    // Weak channels fall faster, which keeps a shade rich rather than muddy.
    const float peak = std::max({base.r, base.g, base.b, 0.001f});
    // At shade 0.5, a peak channel of 0.8 falls to 0.4, but one of 0.2 falls to 0.05. The floor in
    // peak avoids dividing by zero for black.
    const auto darken = [&](float value) { return value * shade * std::pow(value / peak, 1 - shade); };
    return {darken(base.r), darken(base.g), darken(base.b), base.a};
}

void Paint::ReadFrom(const Node& node, LoadContext& context)
{
    if (!context.Expect(node, Node::Kind::Scalar))
        return;
    // `$shell*0.8` gives the name shell and the shade 0.8; without a star the whole text is the
    // base and shade is left alone.
    const std::size_t star = node.Text().find('*');
    const std::string base = node.Text().substr(0, star);
    if (star != std::string::npos)
        Read(shade, node.WithText(node.Text().substr(star + 1)), context);
    if (base.starts_with('$'))
        name = base.substr(1);
    else
        Read(color, node.WithText(base), context);
}

template<class T>
void OneOrMore<T>::ReadFrom(const Node& node, LoadContext& context)
{
    this->clear();
    for (const Node& item : node.IsList() ? node.Items() : std::span(&node, 1))
        Read(this->emplace_back(), item, context);
}

void ModelPoint::ReadFrom(const Node& node, LoadContext& context)
{
    if (node.Items().size() < 2 || node.Items().size() > 4)
        return context.Error(node, "expected a point of two to four numbers");
    // Numbers left out keep their defaults; PathOf relies on w staying -1.
    for (int i = 0; i < Count(node.Items()); ++i)
        Read(value[i], node.Items()[i], context);
}

void ModelPart::ReadFrom(const Node& node, LoadContext& context)
{
    ReadFields(*this, node, context);
    constexpr std::string_view kinds[] = {"ball",  "box",     "capsule", "cone", "cylinder", "ring",
                                          "lathe", "extrude", "tube",    "eye",  "group",    "use"};
    if (std::ranges::count_if(kinds, [&](std::string_view kind) { return node.Has(kind); }) != 1)
        context.Error(
            node, "a part is one of ball, box, capsule, cone, cylinder, ring, lathe, extrude, tube, eye, group, use");
    // SurfaceOf asks for the same numbers of points and would build nothing from fewer.
    if (lathe.size() == 1 || tube.size() == 1 || (!extrude.empty() && extrude.size() < 3))
        context.Error(node, "too few points");
    // Zero sides is allowed and means the usual number for the shape.
    if (smooth < 1 || (sides != 0 && sides < 3))
        context.Error(node, "smooth starts at 1, and sides at 3");
}

void ModelPart::AppendTo(MeshData& mesh, const ModelColors& colors) const
{
    MeshData one;
    if (use)
        use->Parts.AppendTo(one, use->ColorsUnder(colors));
    else if (eye)
        AddEye(one, *this, colors);
    else if (group)
        group.AppendTo(one, colors);
    else
        AddSolid(one, *this, colors);

    const Mat4 otherSide = Math::Trs(Math::Zero, Math::Identity, {-1, 1, 1});
    for (int i = 0; i < repeat; ++i) {
        const float count = static_cast<float>(i);
        // A copy is first placed by at, rotate and scale, then turned about the part's origin,
        // then moved by its steps. So at (1, 0, 0) with a turn of 120 about y and repeat 3 makes a
        // ring. A grow of 0.5 gives sizes 1, 0.5 and 0.25, but does not shrink at or step.
        const Mat4 matrix = Math::Trs(step * count, Math::Euler(turn * count), Math::One) *
                            Math::Trs(at, rotate, scale * std::pow(grow, count));
        mesh.Append(one, matrix);
        // The reflection is applied last, so it crosses x = 0 of the space around the part, not
        // the copy's own middle.
        if (mirror)
            mesh.Append(one, otherSide * matrix);
    }
}

} // namespace Engine

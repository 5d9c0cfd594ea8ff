/*
 * Reads the basic value types from nodes: numbers, text, vectors, colours, curves, gradients,
 * layers and scene names. Most numbers go through ReadPlain and the vectors through ReadVector,
 * and the larger types are put together from those. Bad content is reported to the context with
 * the node it came from, and control returns normally, so the caller goes on with the next value.
 */
#include "engine/content/Register.h"
#include "engine/core/Numbers.h"

namespace Engine {
namespace {

// Assigns only after a successful parse, so a bad text leaves the value as it was. `wanted`
// completes the message, as in "expected a whole number, not 'abc'".
template<class T>
void ReadPlain(T& value, const Node& node, LoadContext& context, std::string_view wanted)
{
    if (!context.Expect(node, Node::Kind::Scalar))
        return;
    if (const std::optional<T> parsed = Numbers::Parse<T>(node.Text()))
        value = *parsed;
    else
        context.Error(node, fmt::format("expected {}, not '{}'", wanted, node.Text()));
}

template<class V>
void ReadVector(V& vector, const Node& node, LoadContext& context)
{
    // A single number is read into x and then spread: `2` gives (2, 2, 2) for a Vec3.
    if (node.IsScalar()) {
        ReadValue(vector.x, node, context);
        vector = V(vector.x);
    } else if (node.Items().size() == V::length()) {
        // Each part is read by itself, so one bad number is reported without stopping the others.
        for (int i = 0; i < V::length(); ++i)
            ReadValue(vector[i], node.Items()[i], context);
    } else {
        context.Error(node, fmt::format("expected {} numbers", V::length()));
    }
}

// Takes a hex colour or a palette name. The text from the first space on, if there is one, is
// parsed as an alpha that replaces the colour's own; if that fails, there is no colour at all.
std::optional<Color> ParseColor(std::string_view text)
{
    const size_t space = text.find(' ');
    const std::string_view name = text.substr(0, space);
    const Node palette = Content::ReadYaml("palette.data.yaml");
    // The palette is asked first, so a name defined there wins over hex digits of the same
    // spelling. Its entries must be hex themselves, since a name is not followed to another name.
    const std::optional<Color> color = Color::FromHex(palette.Has(name) ? palette[name].Text() : name);
    if (!color || space == text.npos)
        return color;
    const std::optional<float> alpha = Numbers::Parse<float>(text.substr(space));
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

} // namespace

void ReadValue(bool& value, const Node& node, LoadContext& context)
{
    ReadPlain(value, node, context, "true or false");
}

void ReadValue(int& value, const Node& node, LoadContext& context)
{
    ReadPlain(value, node, context, "a whole number");
}

void ReadValue(unsigned& value, const Node& node, LoadContext& context)
{
    ReadPlain(value, node, context, "a whole number from 0");
}

void ReadValue(long& value, const Node& node, LoadContext& context)
{
    ReadPlain(value, node, context, "a whole number");
}

void ReadValue(long long& value, const Node& node, LoadContext& context)
{
    long read = value;
    ReadValue(read, node, context);
    value = read;
}

void ReadValue(float& value, const Node& node, LoadContext& context)
{
    // Caught before the general parser. A list or map has an empty text, so it goes on to
    // ReadPlain and fails the kind check there.
    if (node.Text() == "inf" || node.Text() == "-inf")
        value = node.Text() == "inf" ? Math::Infinity : -Math::Infinity;
    else
        ReadPlain(value, node, context, "a number");
}

void ReadValue(double& value, const Node& node, LoadContext& context) { ReadPlain(value, node, context, "a number"); }

void ReadValue(std::string& value, const Node& node, LoadContext& context)
{
    // A null node gives an empty string, whereas the numbers insist on a scalar.
    if (!node || context.Expect(node, Node::Kind::Scalar))
        value = node.Text();
}

void ReadValue(Vec2& value, const Node& node, LoadContext& context) { ReadVector(value, node, context); }

void ReadValue(Vec2i& value, const Node& node, LoadContext& context) { ReadVector(value, node, context); }

void ReadValue(Vec3& value, const Node& node, LoadContext& context) { ReadVector(value, node, context); }

void ReadValue(Vec4& value, const Node& node, LoadContext& context) { ReadVector(value, node, context); }

void ReadValue(Quat& value, const Node& node, LoadContext& context)
{
    Vec3 degrees;
    // The check for a list shuts out the single number that ReadVector would spread over all three
    // angles.
    if (context.Expect(node, Node::Kind::List))
        ReadVector(degrees, node, context);
    value = Math::Euler(degrees);
}

void ReadValue(Color& value, const Node& node, LoadContext& context)
{
    if (node.Items().size() == 3 || node.Items().size() == 4) {
        std::vector<float> parts;
        Read(parts, node, context);
        // Supplies the alpha when only three parts are given: `[1, 0, 0]` becomes 1, 0, 0, 1.
        // After four parts it is a fifth that is not used.
        parts.push_back(1);
        value = {parts[0], parts[1], parts[2], parts[3]};
    } else if (const std::optional<Color> color = ParseColor(node.Text())) {
        value = *color;
    } else {
        context.Error(node,
                      fmt::format("expected a colour (RRGGBB without '#', or a palette name), not '{}'", node.Text()));
    }
}

void ReadValue(Rect& value, const Node& node, LoadContext& context)
{
    Vec4 parts;
    ReadVector(parts, node, context);
    value = {parts.x, parts.y, parts.z, parts.w};
}

void ReadValue(Curve& value, const Node& node, LoadContext& context)
{
    if (node.IsScalar()) {
        float level = 0;
        ReadValue(level, node, context);
        value = Curve::Constant(level);
        return;
    }
    std::vector<std::vector<float>> rows;
    Read(rows, node, context);
    std::vector<Vec2> points;
    for (const std::vector<float>& row : rows) {
        // Times may repeat but not go back: 0, 1, 1 passes and 0, 2, 1 does not. The size is
        // tested first, so row[0] exists when it is compared. The curve is assigned after this
        // loop, so an error leaves it unchanged.
        if ((row.size() != 2 && row.size() != 4) || (!points.empty() && row[0] < points.back().x))
            return context.Error(node, "expected [time, value] or [time, value, inTangent, outTangent], in time order");
        points.emplace_back(row[0], row[1]);
    }
    value = node.Tag() == "linear" ? Curve::Linear(points) : Curve::Smooth(points);
    // Rows with tangents of their own overwrite the keys made above. With `[0, 0]` and `[1, 5, 0,
    // 2]`, key 0 stays as made and key 1 becomes {1, 5, 0, 2}. This relies on one key per row, in
    // the same order.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].size() == 4)
            value.keys[i] = {rows[i][0], rows[i][1], rows[i][2], rows[i][3]};
}

void ReadValue(Gradient& value, const Node& node, LoadContext& context)
{
    value.stops.clear();
    // A single colour becomes a single stop. The first item tells the forms apart: in `[r, g, b]`
    // it is a number, in a list of stops it is a list.
    if (node.Items().empty() || !node.Items()[0].IsList())
        return ReadValue(value.stops.emplace_back().color, node, context);
    for (const Node& row : node.Items()) {
        if (row.Items().size() != 2)
            return context.Error(row, "expected [time, colour]");
        Gradient::Stop& stop = value.stops.emplace_back();
        ReadValue(stop.time, row.Items()[0], context);
        ReadValue(stop.color, row.Items()[1], context);
    }
}

void ReadValue(LayerMask& value, const Node& node, LoadContext& context)
{
    // `all` counts only as the whole text; inside a list it is looked up like any other name.
    value = node.Text() == "all" ? LayerMask::All() : LayerMask();
    if (!node || node.Text() == "all")
        return;
    // A single name is handled as a list of one, through a span over the node itself. Unknown
    // names are reported and skipped, and the rest still count.
    for (const Node& name : node.IsList() ? node.Items() : std::span(&node, 1)) {
        if (const std::optional<int> layer = Layers::Find(name.Text()))
            value = value | LayerMask::Only(*layer);
        else
            context.Error(name, fmt::format("there is no layer '{}'", name.Text()));
    }
}

void ReadValue(SceneRef& value, const Node& node, LoadContext& context)
{
    ReadValue(value.name, node, context);
    // An unknown name is reported but stays in the value.
    if (value && !Scenes::Exists(value.name))
        context.Error(node, fmt::format("there is no scene '{}'", value.name));
}

void ReadValue(Node& value, const Node& node, LoadContext&) { value = node; }

} // namespace Engine

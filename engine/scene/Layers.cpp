/*
 * Turns layer names into numbers and bit masks; a name's place in the list is its layer number.
 * The list is kept once read, and is cut at 32 entries because a mask has 32 bits.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Content.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::span<const Node> Names()
{
    static Node names;
    if (!names)
        names = Content::ReadYaml("layers.data.yaml")["names"];
    return names.Items().first(std::min<size_t>(names.Items().size(), 32));
}

} // namespace

std::optional<int> Layers::Find(std::string_view name)
{
    // An empty entry holds a number without naming it, so an empty name finds nothing. Of two
    // equal names the first wins.
    for (int layer = 0; layer < Count(Names()); ++layer)
        if (!name.empty() && Names()[layer].Text() == name)
            return layer;
    return std::nullopt;
}

int Layers::Index(std::string_view name)
{
    const std::optional<int> layer = Find(name);
    if (!layer)
        Log::Error("There is no layer '{}'.", name);
    return layer.value_or(0);
}

const std::string& Layers::Name(int layer)
{
    // Static, since a reference to it is returned.
    static const std::string unnamed;
    return InRange(Names(), layer) ? Names()[layer].Text() : unnamed;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    // Names at 3 and 5 give 8 | 32 = 40.
    for (const std::string_view name : names)
        mask = mask | Only(Layers::Index(name));
    return mask;
}

} // namespace Engine

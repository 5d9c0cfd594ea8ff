/*
 * Reads a node by its shape: a map names sides, a list of four gives them all, and anything else
 * is a pair whose x serves left and right and y top and bottom.
 */
#include "engine/ui/Insets.h"

#include "engine/content/Register.h"

namespace Engine {
namespace {

struct NamedSides : Insets {
    FIELDS(left, top, right, bottom)
};

} // namespace

void Insets::ReadFrom(const Node& node, LoadContext& context)
{
    if (node.IsMap()) {
        NamedSides sides;
        ReadFields(sides, node, context);
        *this = sides;
    } else if (node.Items().size() == 4) {
        Vec4 sides;
        Read(sides, node, context);
        *this = {sides.x, sides.y, sides.z, sides.w};
    } else {
        Vec2 sides;
        Read(sides, node, context);
        *this = {sides.x, sides.y, sides.x, sides.y};
    }
}

} // namespace Engine

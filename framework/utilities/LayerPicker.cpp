/*
 * Reads a layer from content, trying the text as a number before looking it up as a name.
 */
#include "framework/utilities/LayerPicker.h"

#include "engine/content/Register.h"
#include "engine/core/Numbers.h"

namespace Kestra {

void LayerPicker::ReadFrom(const Node& node, LoadContext& context)
{
    std::string text;
    Read(text, node, context);
    std::optional<int> index = Numbers::Parse<int>(text);
    if (!index)
        index = Layers::Find(text);
    // Numbers outside 0 to 31 are clamped; an unknown name leaves the layer unchanged.
    if (index)
        SetLayerIndex(*index);
    else
        context.Error(node, "unknown layer '" + text + "'");
}

} // namespace Kestra

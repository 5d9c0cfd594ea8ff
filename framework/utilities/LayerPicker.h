#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// One physics layer. Content gives its name or its number.
class LayerPicker {
public:
    LayerPicker(int index = 0) { SetLayerIndex(index); }

    void SetLayerIndex(int index) { layerIndex = Math::Clamp(index, 0, 31); }
    operator int() const { return layerIndex; }

    void ReadFrom(const Node& node, LoadContext& context);

private:
    int layerIndex = 0;
};

} // namespace Kestra

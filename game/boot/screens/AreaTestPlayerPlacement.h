#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// Marks where the developer tools put the crab in an area.
class AreaTestPlayerPlacement : public Component {
    ENGINE_TYPE(AreaTestPlayerPlacement, Component)

public:
    void SetAreaNumber(int areaNumber) { AreaNumber = areaNumber; }

    int AreaNumber = 0;
    static constexpr std::string_view DefaultMarkerName = "Player Test Placement";
};

struct AreaTestPlacementSettings {
    bool EnableAreaTestPlacement = false;
    int AreaTestPlacementArea = 1;
    OptionalRef<AreaTestPlayerPlacement> SelectedPlacement;

    FIELDS(EnableAreaTestPlacement, AreaTestPlacementArea, SelectedPlacement)
};

} // namespace Pelanor

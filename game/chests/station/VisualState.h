#pragma once

#include "game/chests/slots/TreasureChestSlotData.h"

namespace Pelanor::Chests {

/// An object that a slot shows in one of its states.
struct VisualState {
    /// With no state it hides them all.
    static void Show(const std::vector<VisualState>& visuals, std::optional<TreasureChestSlotType> shown)
    {
        for (const VisualState& visual : visuals)
            visual.state->SetActive(false);
        for (const VisualState& visual : visuals)
            if (visual.Type == shown)
                visual.state->SetActive(true);
    }

    TreasureChestSlotType Type = TreasureChestSlotType::Openable;
    Ref<SceneObject> state;

    FIELDS(Type, state)
};

} // namespace Pelanor::Chests

#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Data {
class MainQuestItem;
} // namespace Data
using Data::MainQuestItem;

/// A bottle's place on the ship, filled once that bottle is found.
class ShipBottleModel : public Component {
    ENGINE_TYPE(ShipBottleModel, Component)

public:
    void ShowProperState();

private:
    OptionalRef<MainQuestItem> m_MainQuestItem;
    Ref<SceneObject> m_InactiveState;
    Ref<SceneObject> m_ActiveState;
};

} // namespace Pelanor

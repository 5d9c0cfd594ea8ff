#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Engine {
class Sprite;
} // namespace Engine

namespace Pelanor {

namespace ObjectiveSystem::Objectives {
class Objective;
} // namespace ObjectiveSystem::Objectives
using ObjectiveSystem::Objectives::Objective;

namespace Data {

/// The main chain. Loading it gives each objective its number.
class ObjectiveCollection : public Asset {
    ENGINE_TYPE(ObjectiveCollection, Asset)

public:
    static constexpr std::string_view MainChain = "objectives/chain/Main Objectives";

    void Validate(Problems& problems) const override;

    std::vector<std::shared_ptr<Objective>> Objectives;

private:
    void OnEnable() override;
};

} // namespace Data

using Data::ObjectiveCollection;

class ObjectiveIconCollection : public Asset {
    ENGINE_TYPE(ObjectiveIconCollection, Asset)

public:
    /// For an objective that has no icon of its own.
    Ref<Sprite> GeneralIcon;
    Ref<Sprite> UpgradeAnyStatsIcon;
    Ref<Sprite> AnyKillsIcon;
    Ref<Sprite> ReachXpLevel;
};

} // namespace Pelanor

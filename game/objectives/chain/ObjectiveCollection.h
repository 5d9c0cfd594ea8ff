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
class BaseObjectiveEventSO;

namespace Data {

/// The main chain. Loading it gives each objective its number.
class ObjectiveCollection : public Asset {
    ENGINE_TYPE(ObjectiveCollection, Asset)

public:
    static constexpr std::string_view MainChain = "objectives/chain/Main Objectives";

    void Validate(Problems& problems) const override;
    /// Gives the objective with that number (counted from 1) the asset; other numbers change nothing.
    void SetObjectiveEventSO(int objectiveNumber, Ref<BaseObjectiveEventSO> asset);
    /// Every title, one a line, in a single message.
    void PrintObjectiveName() const;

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

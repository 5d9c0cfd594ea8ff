/*
 * Shares one upgrade counter between two objectives, one for the player's stats and one for a
 * black market. The counting itself is fixed, and derived trackers differ in which data they watch
 * and in what they do in OnCounted. The player's tracker finds its data by itself in Initialize,
 * whereas the market's is given its data through Setup.
 */
#pragma once

#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

class BaseUpgradeData;
namespace Data {
class BlackMarketUpgradeData;
}
using Data::BlackMarketUpgradeData;

namespace ObjectiveSystem::Objectives {

namespace Trackers {

/// Counts the upgrades of one set of stats.
class UpgradeCountTracker : public ObjectiveProgressTracker {
    ENGINE_TYPE(UpgradeCountTracker, ObjectiveProgressTracker)

protected:
    void Watch(BaseUpgradeData& data);
    // Runs after the count is reported and readiness is settled; an upgrade beyond the maximum
    // does not reach it.
    virtual void OnCounted() {}

private:
    // Private and not virtual, so derived trackers cannot change how an upgrade is counted.
    void OnUpgraded();

    // Starts from the saved count each time Watch runs.
    int _upgradeCompletedAlready = 0;
};

} // namespace Trackers

using Trackers::UpgradeCountTracker;

namespace Trackers {

class UpgradeAnyStatLevelTracker : public UpgradeCountTracker {
    ENGINE_TYPE(UpgradeAnyStatLevelTracker, UpgradeCountTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
};

} // namespace Trackers

using Trackers::UpgradeAnyStatLevelTracker;

namespace Trackers {

/// Is also content with a market that has nothing left to sell.
class UpgradeAnyBlackMarketStatLevelTracker : public UpgradeCountTracker {
    ENGINE_TYPE(UpgradeAnyBlackMarketStatLevelTracker, UpgradeCountTracker)

public:
    // The method has the type's name and hides it inside this class, hence the Pelanor:: in front
    // of the type.
    Ref<Pelanor::BlackMarketUpgradeData> BlackMarketUpgradeData() const { return _blackMarketUpgradeData; }
    void Setup(Ref<Pelanor::BlackMarketUpgradeData> data);
    void CheckForCompletion();

protected:
    void OnCounted() override;

private:
    Ref<Pelanor::BlackMarketUpgradeData> _blackMarketUpgradeData;
};

} // namespace Trackers

using Trackers::UpgradeAnyBlackMarketStatLevelTracker;

class UpgradeAnyStatLevelObjective : public ProgressableObjective, public IClickableObjective {
    ENGINE_TYPE(UpgradeAnyStatLevelObjective, ProgressableObjective)

public:
    // The call is bound to this class, since a subclass's part does not exist yet.
    UpgradeAnyStatLevelObjective() { UpgradeAnyStatLevelObjective::OnInitialize(); }
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void ClickableAction() override;
};

class UpgradeAnyBlackMarketStatObjective : public ProgressableObjective, public IAutoCompletableObjective {
    ENGINE_TYPE(UpgradeAnyBlackMarketStatObjective, ProgressableObjective)

public:
    UpgradeAnyBlackMarketStatObjective() { UpgradeAnyBlackMarketStatObjective::OnInitialize(); }
    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void OnInitialize() override;
    void Start() override;
    void CheckForAutoCompletion() override { Market().CheckForCompletion(); }

private:
    // Returns the existing tracker or makes one, so callers need no null check.
    UpgradeAnyBlackMarketStatLevelTracker& Market() { return EnsureTracker<UpgradeAnyBlackMarketStatLevelTracker>(); }

    OptionalRef<BlackMarketUpgradeData> m_BlackMarketUpgradeData;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::UpgradeAnyBlackMarketStatObjective;
using ObjectiveSystem::Objectives::UpgradeAnyStatLevelObjective;
using ObjectiveSystem::Objectives::Trackers::UpgradeAnyBlackMarketStatLevelTracker;
using ObjectiveSystem::Objectives::Trackers::UpgradeAnyStatLevelTracker;
using ObjectiveSystem::Objectives::Trackers::UpgradeCountTracker;

} // namespace Pelanor

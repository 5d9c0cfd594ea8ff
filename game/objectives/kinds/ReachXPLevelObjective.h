/*
 * Joins a tracker that converts an experience balance into progress with an objective that asks
 * for a level. The objective hands its level to the tracker's Setup and takes GetMaxLevel back as
 * its maximum value, so Setup must come first.
 */
#pragma once

#include "game/objectives/model/ProgressableObjective.h"

namespace Pelanor {

class Currency;
class UserLevelsData;

namespace ObjectiveSystem::Objectives {

namespace Trackers {

/// Measures the experience between the start of the present level and the required one.
class XPLevelTracker : public ObjectiveProgressTracker {
    ENGINE_TYPE(XPLevelTracker, ObjectiveProgressTracker)

public:
    void Initialize(Pelanor::Objective& objective) override;
    void Setup(int requiredLevel);
    void CheckForCompletion();
    /// The span, in experience.
    int64_t GetMaxLevel() const { return _maxLevel; }

private:
    // Counted from 1, whereas the level table's tiers count from 0.
    int _requiredLevel = 1;
    int64_t _requiredXP = 0;
    // Subtracted from the balance before it is reported: a start of 300 turns 450 into 150.
    int64_t _startLevelXP = 0;
    Ref<Currency> _xp;
    /// The gameplay scene's; none outside it.
    Ref<UserLevelsData> _playerUsersLevelData;
    // _requiredXP less _startLevelXP; 0 until Setup has found a level controller.
    int64_t _maxLevel = 0;
};

} // namespace Trackers

using Trackers::XPLevelTracker;

class ReachXPLevelObjective : public ProgressableObjective,
                              public IClickableObjective,
                              public IAutoCompletableObjective {
    ENGINE_TYPE(ReachXPLevelObjective, ProgressableObjective)

public:
    ReachXPLevelObjective() { ReachXPLevelObjective::OnInitialize(); }
    int RequiredLevel() const { return m_RequiredLevel; }

    std::string Title() const override;
    Ref<Sprite> GetIcon() const override;
    void Start() override;
    void ClickableAction() override;
    // Lets a player who already has the level finish without waiting for the next change of
    // experience.
    void CheckForAutoCompletion() override { EnsureTracker<XPLevelTracker>().CheckForCompletion(); }
    void OnInitialize() override
    {
        Base::OnInitialize();
        SetShowFocusField(false);
        EnsureTracker<XPLevelTracker>();
        ChangeableTitle = false;
    }

protected:
    void CalculateMaxValue() override;

private:
    int m_RequiredLevel = 1;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::ReachXPLevelObjective;
using ObjectiveSystem::Objectives::Trackers::XPLevelTracker;

} // namespace Pelanor

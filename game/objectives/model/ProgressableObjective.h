#pragma once

#include "game/objectives/model/Objective.h"
#include "game/objectives/model/ObjectiveTracker.h"

namespace Pelanor {

namespace ObjectiveSystem::Objectives {

/// An objective that counts towards a number, and saves its count under its key + "_prog".
class ProgressableObjective : public Objective, public IFocusableObjective {
    ENGINE_TYPE(ProgressableObjective, Objective)

public:
    float MaxValue() const { return _currentMaxValue; }
    void SetMaxValue(float value) { _currentMaxValue = value; }
    /// 0 for a target of 0, where the HUD's bar would otherwise fill with NaN.
    float ProgressPercentage() const { return _currentMaxValue > 0 ? CurrentValue / _currentMaxValue : 0; }
    IFocusTarget* FocusTarget() const override { return m_FocusTarget.get(); }
    /// Editor hints: whether the tracker and the focus target are offered for editing.
    bool ShowTrackerField() const { return _showTrackerField; }
    virtual void SetShowTrackerField(bool value) { _showTrackerField = value; }
    bool ShowFocusField() const { return _showFocusField; }
    virtual void SetShowFocusField(bool value) { _showFocusField = value; }

    void OnInitialize() override { CalculateMaxValue(); }
    void Reset() override { CurrentValue = 0; }
    void Start() override;
    void OnDestroy() override
    {
        Objective::OnDestroy();
        if (m_Tracker)
            m_Tracker->Reset();
    }

protected:
    virtual void CalculateMaxValue() { _currentMaxValue = m_MaxValue; }

public:
    virtual void UpdateProgress(float currentValue);

protected:
    ObjectiveTracker* Tracker() const final { return m_Tracker.get(); }
    void OnComplete() override;

    /// The tracker, which is made if content gave none of that kind.
    template<class T>
    T& EnsureTracker()
    {
        return Ensure<T>(m_Tracker);
    }
    template<class T, class Held>
    static T& Ensure(std::shared_ptr<Held>& slot)
    {
        if (!dynamic_cast<T*>(slot.get()))
            slot = std::make_shared<T>();
        return static_cast<T&>(*slot);
    }

private:
    std::string ProgressKey() const { return SaveKey + "_prog"; }
    void OnPauseChanged(bool paused);

public:
    float CurrentValue = 0;

protected:
    float m_MaxValue = 0;

private:
    float _currentMaxValue = 0;
    bool _showTrackerField = true;

protected:
    std::shared_ptr<ObjectiveProgressTracker> m_Tracker;

private:
    bool _showFocusField = true;

protected:
    std::shared_ptr<IFocusTarget> m_FocusTarget;

public:
    Event<ProgressableObjective&> ProgressChangeEvent;
};

} // namespace ObjectiveSystem::Objectives

using ObjectiveSystem::Objectives::ProgressableObjective;

} // namespace Pelanor

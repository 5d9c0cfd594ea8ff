/*
 * Keeps an objective's count in step with its tracker and the save. Start restores the count and
 * hooks the tracker, whose events then drive UpdateProgress until the target is reached and the
 * objective becomes ready. OnComplete undoes the hooks and removes the saved count.
 */
#include "game/objectives/model/ProgressableObjective.h"

#include "engine/content/Register.h"
#include "engine/platform/Application.h"
#include "framework/save/SaveSystem.h"

namespace Pelanor::ObjectiveSystem::Objectives {

REGISTER(ProgressableObjective, m_MaxValue, m_Tracker, m_FocusTarget);

void ProgressableObjective::Start()
{
    Objective::Start();
    _currentMaxValue = m_MaxValue;
    CurrentValue = SaveSystem::GetFloat(ProgressKey());

    Application::OnPauseChanged.UnsubscribeAll(this);
    Application::OnPauseChanged.Subscribe(this, &ProgressableObjective::OnPauseChanged);
    if (!m_Tracker)
        return;
    m_Tracker->Initialize(*this);
    m_Tracker->ProgressUpdateEvent.UnsubscribeAll(this);
    m_Tracker->ProgressUpdateEvent.Subscribe(this, &ProgressableObjective::UpdateProgress);
}

void ProgressableObjective::UpdateProgress(float currentValue)
{
    CurrentValue = std::max(0.0f, std::min(currentValue, _currentMaxValue));
    // Once ready, later tracker events still move CurrentValue but no longer touch the save or the
    // listeners.
    if (IsReadyToCollect)
        return;
    // It reaches the file with whichever save comes next.
    SaveSystem::SetFloat(ProgressKey(), currentValue);
    ProgressChangeEvent.Raise(*this);
    if (currentValue >= _currentMaxValue)
        SetAsReadyToCollect();
}

void ProgressableObjective::OnComplete()
{
    // The steps of a MultiSideQuest share one key, so a count left here would be read by the next
    // step's Start.
    SaveSystem::DeleteKey(ProgressKey());
    if (m_Tracker)
        m_Tracker->ProgressUpdateEvent.UnsubscribeAll(this);
    Application::OnPauseChanged.UnsubscribeAll(this);
}

void ProgressableObjective::OnPauseChanged(bool paused)
{
    if (paused)
        SaveSystem::Save();
}

} // namespace Pelanor::ObjectiveSystem::Objectives

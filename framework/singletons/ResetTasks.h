#pragma once

#include "framework/Prelude.h"

namespace Kestra {
namespace ResetAndCleanupUtilities {

/// A named way to wipe some saved state, for developer tools.
class ResetTask {
public:
    ResetTask(Action task, std::string name) : m_Task(std::move(task)), m_Name(std::move(name)) {}

    const Action& Task() const { return m_Task; }
    const std::string& Name() const { return m_Name; }

private:
    Action m_Task;
    std::string m_Name;

public:
    bool Enabled = true;
};

/// A data asset with run-time state that an editor must clear when a play session ends. The game has no such sessions,
/// so registering does nothing here.
class ICleanupOnExitingPlaymode {
public:
    virtual ~ICleanupOnExitingPlaymode() = default;
    virtual void Cleanup() = 0;

    static void Register(ICleanupOnExitingPlaymode&) {}
};

namespace CleanUpOnExitingPlayModeExtensionMethods {
inline void RegisterForCleanupOnExitingPlayMode(ICleanupOnExitingPlaymode& obj)
{
    ICleanupOnExitingPlaymode::Register(obj);
}
} // namespace CleanUpOnExitingPlayModeExtensionMethods

class ResetTasksList {
public:
    /// Ignores a task whose name and action are both listed already.
    static void Register(const ResetTask& task)
    {
        for (const ResetTask& listed : ResetTasks)
            if (listed.Name() == task.Name() && listed.Task() == task.Task())
                return;
        ResetTasks.push_back(task);
    }

    static inline std::vector<ResetTask> ResetTasks;
};

} // namespace ResetAndCleanupUtilities

using ResetAndCleanupUtilities::ICleanupOnExitingPlaymode;
using ResetAndCleanupUtilities::ResetTask;
using ResetAndCleanupUtilities::ResetTasksList;
namespace CleanUpOnExitingPlayModeExtensionMethods = ResetAndCleanupUtilities::CleanUpOnExitingPlayModeExtensionMethods;

} // namespace Kestra

#pragma once

#include "framework/Prelude.h"

namespace Kestra {

/// A named way to wipe some saved state, for developer tools.
struct ResetTask {
    Action Task;
    std::string Name;
    bool Enabled = true;
};

class ResetTasksList {
public:
    /// Ignores a task whose name and action are both listed already.
    static void Register(const ResetTask& task)
    {
        for (const ResetTask& listed : ResetTasks)
            if (listed.Name == task.Name && listed.Task == task.Task)
                return;
        ResetTasks.push_back(task);
    }

    static inline std::vector<ResetTask> ResetTasks;
};

} // namespace Kestra

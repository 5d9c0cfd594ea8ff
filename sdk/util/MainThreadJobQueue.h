#pragma once

#include "sdk/Prelude.h"

#include <mutex>
#include <queue>

namespace Orvanta::Util {

/// Runs jobs from any thread on the main one, in order, once a frame.
class MainThreadJobQueue : public Component {
    ENGINE_TYPE(MainThreadJobQueue, Component)

public:
    /// Creates the component that runs the jobs. Main thread only: call it before starting the thread.
    static Ref<MainThreadJobQueue> Instance();
    /// From any thread. A job queued by a job runs in the same frame.
    static void Enqueue(std::function<void()> action);

private:
    void Update() override;

    static inline std::queue<std::function<void()>> _executionQueue;
    /// Recursive, because jobs run under it and may queue more.
    static inline std::recursive_mutex _executionLock;
    static inline Ref<MainThreadJobQueue> _instance;
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::MainThreadJobQueue;
} // namespace Orvanta

/*
 * Holds jobs in one shared queue and runs them in Update; jobs queued before a component exists
 * wait there for it.
 */
#include "sdk/util/MainThreadJobQueue.h"

#include "engine/content/Register.h"
#include "sdk/util/ObjectUtil.h"

namespace Orvanta::Util {
REGISTER(MainThreadJobQueue);

Ref<MainThreadJobQueue> MainThreadJobQueue::Instance()
{
    if (!_instance)
        _instance = ObjectUtil::CreatePersistent<MainThreadJobQueue>();
    return _instance;
}

void MainThreadJobQueue::Enqueue(std::function<void()> action)
{
    if (!action)
        return;
    const std::scoped_lock lock(_executionLock);
    _executionQueue.push(std::move(action));
}

void MainThreadJobQueue::Update()
{
    // Held until the queue is empty, so Enqueue on another thread blocks while jobs run.
    const std::scoped_lock lock(_executionLock);
    while (!_executionQueue.empty()) {
        const std::function<void()> action = std::move(_executionQueue.front());
        _executionQueue.pop();
        action();
    }
}

} // namespace Orvanta::Util

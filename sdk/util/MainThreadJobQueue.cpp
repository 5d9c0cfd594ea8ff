#include "sdk/util/MainThreadJobQueue.h"

#include "engine/content/Register.h"
#include "sdk/util/ObjectUtil.h"

#include <mutex>
#include <queue>

namespace Orvanta::Util {
namespace {

/// Recursive, because jobs run under it and may queue more.
std::recursive_mutex s_Lock;
std::queue<std::function<void()>> _executionQueue;

} // namespace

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
    const std::scoped_lock lock(s_Lock);
    _executionQueue.push(std::move(action));
}

void MainThreadJobQueue::Update()
{
    const std::scoped_lock lock(s_Lock);
    while (!_executionQueue.empty()) {
        const std::function<void()> action = std::move(_executionQueue.front());
        _executionQueue.pop();
        action();
    }
}

} // namespace Orvanta::Util

/*
 * Passes work between the main thread and others. Run starts a job and lists it; once a frame
 * DeliverBackgroundWork completes the jobs whose work has ended, then calls the functions that
 * Post queued. A mutex guards the posted functions but not the jobs, so Run and Finish belong on
 * the main thread.
 */
#include "engine/platform/Background.h"

#include "engine/core/Loop.h"
#include "engine/platform/Application.h"

#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct Job {
    std::future<void> work;
    Action done;
};

const std::thread::id s_MainThread = std::this_thread::get_id();
std::mutex s_PostedMutex;
std::vector<std::pair<Owner, std::function<void()>>> s_Posted;
std::vector<Job> s_Jobs;

void DeliverBackgroundWork()
{
    for (Job& job : std::exchange(s_Jobs, {})) {
        // Deferred work answers `deferred`, not `timeout`, so headless it passes this test and
        // get() runs it right here.
        if (job.work.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            s_Jobs.push_back(std::move(job));
            continue;
        }
        // get() rethrows what the work threw; the separate guard below lets `done` run even then.
        Loop::Guarded(nullptr, [&] { job.work.get(); });
        Loop::Guarded(nullptr, job.done);
    }

    std::unique_lock lock(s_PostedMutex);
    // Taken out under the lock but called without it, so a function may itself call Post; that one
    // waits a frame.
    const auto posted = std::exchange(s_Posted, {});
    lock.unlock();
    for (const auto& [owner, function] : posted) {
        if (owner.IsAlive())
            Loop::Guarded(nullptr, function);
    }
}

} // namespace

LOOP_SYSTEM(Begin, DeliverBackgroundWork, -50);

void MainThread::Post(Owner owner, std::function<void()> function)
{
    const std::lock_guard lock(s_PostedMutex);
    s_Posted.emplace_back(owner, std::move(function));
}

bool MainThread::IsCurrent() { return std::this_thread::get_id() == s_MainThread; }

void Background::Run(std::function<void()> work, Action done)
{
    const std::launch policy = Application::IsHeadless() ? std::launch::deferred : std::launch::async;
    s_Jobs.push_back({std::async(policy, std::move(work)), done});
}

void Background::Finish()
{
    for (size_t i = 0; i < s_Jobs.size(); ++i)
        s_Jobs[i].work.wait();
}

} // namespace Engine

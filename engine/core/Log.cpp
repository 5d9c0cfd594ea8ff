/*
 * Sends each message that passes the filter to stderr and then to the listeners, all under one
 * lock. The lock is recursive so that a listener can log from within its call, and the notifying
 * flag keeps such a message from going round the listeners again.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace Engine::Log {
namespace {

std::atomic<LogLevel> s_Filter = LogLevel::Debug;
std::atomic<LogLevel> s_PrintLevel = LogLevel::Info;
std::atomic<int> s_ErrorCount = 0;

struct Listeners {
    std::recursive_mutex mutex;
    std::map<int, Listener> byId;
    int lastId = 0;
    bool notifying = false;
};

Listeners& AllListeners()
{
    // Never freed, so that static destructors can still log.
    static auto& listeners = *new Listeners;
    return listeners;
}

} // namespace

void Write(LogLevel level, std::string_view message)
{
    if (level == LogLevel::Error)
        ++s_ErrorCount;
    if (level < s_Filter)
        return;

    Listeners& listeners = AllListeners();
    const std::lock_guard lock(listeners.mutex);
    if (level >= s_PrintLevel) {
        static constexpr const char* Names[] = {"debug", "info", "warning", "error"};
        std::fputs(fmt::format("[{}] {}\n", Names[static_cast<int>(level)], message).c_str(), stderr);
    }
    // A nested call finds the flag set and stops here, its text already printed if the level
    // allowed.
    if (std::exchange(listeners.notifying, true))
        return;
    // Walks a copy, since a listener may add or remove others; the lookup below skips one removed
    // before its turn.
    for (const auto& [id, listener] : std::map(listeners.byId)) {
        try {
            if (listeners.byId.contains(id))
                listener(level, message);
        } catch (const std::exception& error) {
            // This re-enters Write while notifying is still set, so the failure is not sent to the
            // listeners.
            Error("A log listener failed: {}", error.what());
        }
    }
    listeners.notifying = false;
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    // Checked before formatting, so a filtered message costs no text building.
    if (level >= s_Filter)
        Write(level, fmt::vformat(format, args));
}

void SetFilter(LogLevel lowest) { s_Filter = lowest; }
LogLevel Filter() { return s_Filter; }
void SetPrintLevel(LogLevel lowest) { s_PrintLevel = lowest; }
int ErrorCount() { return s_ErrorCount; }

int AddListener(Listener listener)
{
    Listeners& listeners = AllListeners();
    const std::lock_guard lock(listeners.mutex);
    listeners.byId[++listeners.lastId] = std::move(listener);
    return listeners.lastId;
}

void RemoveListener(int id)
{
    const std::lock_guard lock(AllListeners().mutex);
    AllListeners().byId.erase(id);
}

} // namespace Engine::Log

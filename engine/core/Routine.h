#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

namespace Detail {
struct RunningRoutine;

struct PromiseBase {
    struct Finish {
        bool await_ready() noexcept { return false; }
        template<class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept
        {
            return self.promise().Leave();
        }
        void await_resume() noexcept {}
    };
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> Enter(PromiseBase& from) noexcept;
    std::coroutine_handle<> Leave() noexcept;

    std::coroutine_handle<> frame;
    RunningRoutine* running = nullptr;
    PromiseBase* caller = nullptr;
    /// The `this` of a member routine: once it is gone the routine is never resumed, whoever started or awaits it.
    Handle self;
    std::exception_ptr error;
};

template<class T>
struct Promise : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};
template<>
struct Promise<void> : PromiseBase {
    void return_void() {}
};
} // namespace Detail

/// A coroutine, which does nothing until it is started or awaited. `co_await Other()` runs another one in line and
/// gives its result. Its parameters are taken by value, since it outlives the call.
template<class T = void>
class [[nodiscard("start it or co_await it")]] Task {
public:
    explicit Task(Detail::Promise<T>& promise) : m_Promise(&promise) {}
    Task(Task&& other) noexcept : m_Promise(other.Release()) {}
    ~Task()
    {
        if (m_Promise)
            m_Promise->frame.destroy();
    }
    Detail::Promise<T>* Release() { return std::exchange(m_Promise, nullptr); }

    bool await_ready() const { return false; }
    template<class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller)
    {
        return m_Promise->Enter(caller.promise());
    }
    T await_resume()
    {
        if (m_Promise->error)
            std::rethrow_exception(m_Promise->error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*m_Promise->value);
    }

private:
    Detail::Promise<T>* m_Promise;
};

using Routine = Task<void>;

/// Something to `co_await`; made by the functions below.
struct [[nodiscard("co_await it")]] Wait {
    enum class Kind { Frames, EndOfFrame, FixedStep, Scaled, Unscaled, Condition };
    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template<class P>
    void await_suspend(std::coroutine_handle<P> self)
    {
        Begin(self.promise());
    }
    void await_resume() const {}
    void Begin(Detail::PromiseBase& promise);
};

Wait NextFrame();
Wait Frames(int count);
Wait EndOfFrame();
Wait FixedStep();
/// Timed waits last at least until the next frame.
Wait Seconds(float seconds, TimeMode mode = TimeMode::Scaled);
Wait RealSeconds(float seconds);
/// Asks at once, then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A started routine or delayed call. Dropping the handle leaves it running; a stale one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle handle) : m_Handle(handle) {}

    /// For a delayed call: whether it is still pending.
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    Handle m_Handle;
};

/// For owners that are not components; components have `StartRoutine`, `StartBound`, `CallAfter` and `CallEvery`.
namespace Routines {

/// Runs the routine up to its first wait; it ends with `owner`. With `Owner::Process()` only its own end stops it.
RoutineHandle Start(Owner owner, Routine routine);

/// Starts a coroutine lambda and keeps its captures for as long as it runs.
template<class F>
    requires std::is_invocable_v<F&>
RoutineHandle Start(Owner owner, F lambda)
{
    return Start(owner, [](F kept) -> Routine { co_await kept(); }(std::move(lambda)));
}

/// Stops the owner's routines and delayed calls.
void StopAll(Owner owner);

RoutineHandle CallAfter(float seconds, Action action, TimeMode mode = TimeMode::Scaled);
RoutineHandle CallAfterFrames(int frames, Action action);
RoutineHandle CallEvery(float first, float interval, Action action, TimeMode mode = TimeMode::Scaled);

int RunningCount();

} // namespace Routines

namespace Detail {
template<class T>
inline constexpr bool Dangles = std::is_reference_v<T> || std::is_same_v<std::remove_cvref_t<T>, std::string_view>;

template<class T, class... Args>
struct TaskPromise : Promise<T> {
    Task<T> get_return_object()
    {
        this->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<T>(*this);
    }
};

template<class T, class First, class... Rest>
struct TaskPromise<T, First, Rest...> : Promise<T> {
    static_assert(!(Dangles<Rest> || ...) && !std::is_same_v<First, const std::string&> &&
                      !std::is_same_v<First, std::string_view>,
                  "A routine outlives its call: take parameters by value (Ref<T>, std::string).");

    /// Clang does not pass a lambda itself to the promise.
    TaskPromise() = default;
    template<class... Others>
    explicit TaskPromise(std::remove_reference_t<First>& first, Others&...)
    {
        if constexpr (std::is_reference_v<First> && std::is_convertible_v<decltype(&first), const Lifetime*>)
            this->self = static_cast<const Lifetime&>(first).GetHandle();
    }
    Task<T> get_return_object()
    {
        this->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        return Task<T>(*this);
    }
};
} // namespace Detail

} // namespace Engine

template<class T, class... Args>
struct std::coroutine_traits<Engine::Task<T>, Args...> {
    using promise_type = Engine::Detail::TaskPromise<T, Args...>;
};

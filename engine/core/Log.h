#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The process's log. It may be written from any thread.
namespace Log {

using Listener = std::function<void(LogLevel level, std::string_view message)>;

void Write(LogLevel level, std::string_view message);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

inline void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
template<class First, class... Rest>
void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(first, rest...));
}

inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
template<class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(first, rest...));
}

inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
template<class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
}

inline void Error(std::string_view message) { Write(LogLevel::Error, message); }
template<class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(first, rest...));
}

/// Messages below this level reach neither the terminal nor the listeners.
void SetFilter(LogLevel lowest);
LogLevel Filter();
/// Messages below this level are kept off the terminal only.
void SetPrintLevel(LogLevel lowest);

/// Returns the id to remove it by. What a listener logs itself is not passed to listeners.
int AddListener(Listener listener);
void RemoveListener(int id);

/// Errors logged since the process started.
int ErrorCount();

} // namespace Log
} // namespace Engine

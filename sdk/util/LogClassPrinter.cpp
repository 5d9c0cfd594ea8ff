/*
 * Writes a class's log lines under a prefix built from the sign, the class and the function name.
 * FuncLogPrinter turns a step into a marker and passes it to its LogClassPrinter, which checks the
 * type flags and sends the line to the engine's log. GetFuncPrinter makes these per-function
 * printers on first request and keeps them.
 */
#include "sdk/util/LogClassPrinter.h"

#include "engine/core/Log.h"

namespace Orvanta::Util {

using LogType = LogClassPrinter::ELogType;

LogClassPrinter::LogClassPrinter(std::string className, std::string colorHex)
    : ClassName(std::move(className)), ColorHex(std::move(colorHex))
{
    // An empty colour is kept as it is rather than read past its end.
    if (!ColorHex.empty() && !ColorHex.starts_with('#'))
        ColorHex.insert(0, "#");
    // The prefix is cached, so it is built here, once ClassName has its value.
    RefreshPrefixWithoutFuncName();
}

const FuncLogPrinter& LogClassPrinter::GetFuncPrinter(std::string_view funcName)
{
    // A printer is built only for a new name; otherwise the stored one is returned.
    return _funcPrinterSet.try_emplace(funcName, this, funcName).first->second;
}

void LogClassPrinter::Log(std::string_view funcName, std::string_view log) const
{
    if (IsEnabled(LogType::Log))
        Engine::Log::Info("[{}] {}", GetPrefix(funcName), log);
}

void LogClassPrinter::Warning(std::string_view funcName, std::string_view log) const
{
    if (IsEnabled(LogType::Warning))
        Engine::Log::Warning("[{}] {}", GetPrefix(funcName), log);
}

void LogClassPrinter::Error(std::string_view funcName, std::string_view log) const
{
    if (IsEnabled(LogType::Error))
        Engine::Log::Error("[{}] {}", GetPrefix(funcName), log);
}

void LogClassPrinter::RefreshPrefixWithoutFuncName()
{
    _prefixWithoutFuncName = _enableOrvantaSign ? OrvantaSign : "";
    // With the sign and a class Shop this gives Orvanta.Shop; without the sign, just Shop, with no
    // leading dot.
    if (_enableClassName)
        _prefixWithoutFuncName += (_enableOrvantaSign ? "." : "") + ClassName;
}

std::string LogClassPrinter::GetPrefix(std::string_view funcName) const
{
    if (!EnableFuncName)
        return _prefixWithoutFuncName;
    // With both parts switched off, the function name stands alone, without a leading dot.
    if (_prefixWithoutFuncName.empty())
        return std::string(funcName);
    return fmt::format("{}.{}", _prefixWithoutFuncName, funcName);
}

bool LogClassPrinter::IsEnabled(ELogType type) const
{
    // Types are single bits: Begin is 8, and 511 & 8 is 8, so it passes; None is 0 and never does.
    return Enable && (static_cast<int>(EnableLogTypes) & static_cast<int>(type)) != 0;
}

void FuncLogPrinter::Begin(std::string_view message) const
{
    // The marker also has to pass the check for Log, since Mark writes it through that method.
    if (_parent && _parent->IsEnabled(LogType::Begin))
        Mark("BEGIN", message);
}

void FuncLogPrinter::End(std::string_view message) const
{
    if (_parent && _parent->IsEnabled(LogType::End))
        Mark("END", message);
}

void FuncLogPrinter::Stop(std::string_view message) const
{
    if (_parent && _parent->IsEnabled(LogType::Stop))
        Mark("STOP", message);
}

void FuncLogPrinter::Proc(std::string_view message) const
{
    if (_parent && _parent->IsEnabled(LogType::Proc))
        Mark("PROC", message);
}

void FuncLogPrinter::Call(std::string_view name, std::string_view message) const
{
    Mark(fmt::format("CALL | {}", name), message);
}

void FuncLogPrinter::Callback(std::string_view name, std::string_view message) const
{
    Mark(fmt::format("CALLBACK | {}", name), message);
}

void FuncLogPrinter::Log(std::string_view message) const
{
    if (_parent)
        _parent->Log(FuncName, message);
}

void FuncLogPrinter::Warning(std::string_view message) const
{
    if (_parent)
        _parent->Warning(FuncName, message);
}

void FuncLogPrinter::Error(std::string_view message) const
{
    if (_parent)
        _parent->Error(FuncName, message);
}

void FuncLogPrinter::Mark(std::string_view marker, std::string_view message) const
{
    // A marker without a message is written alone, so no trailing bar follows it.
    if (message.empty())
        Log(marker);
    else
        Log(fmt::format("{} | {}", marker, message));
}

} // namespace Orvanta::Util

/*
 * Splits logging into two levels: a LogClassPrinter holds the switches and the prefix for a class,
 * and the FuncLogPrinter objects it hands out add a function name and progress markers. A function
 * printer points back to its class printer and leaves the output to it. The class printer
 * therefore has to stay in place while its function printers are in use.
 */
#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Orvanta::Util {

class LogClassPrinter;

/// Logs one function's progress: "[Orvanta.Class.Function] BEGIN | message".
class FuncLogPrinter {
    // Not owned, and it must outlive this printer; with null, nothing is logged.
    const LogClassPrinter* _parent;

public:
    FuncLogPrinter(const LogClassPrinter* parent, std::string_view funcName) : _parent(parent), FuncName(funcName) {}

    void Begin(std::string_view message = {}) const;
    void End(std::string_view message = {}) const;
    void Stop(std::string_view message = {}) const;
    void Proc(std::string_view message = {}) const;
    void Call(std::string_view name, std::string_view message = {}) const;
    void Callback(std::string_view name, std::string_view message = {}) const;

    // Without a marker
    void Log(std::string_view message) const;
    void Warning(std::string_view message) const;
    void Error(std::string_view message) const;

    // An own copy, so the text passed to the constructor need not outlive it.
    std::string FuncName;

private:
    void Mark(std::string_view marker, std::string_view message) const;
};

/// The log of one SDK class, which keeps it for the whole process.
class LogClassPrinter {
    Engine::OrderedMap<std::string, FuncLogPrinter> _funcPrinterSet;
    // Cached sign and class name, such as Orvanta.Shop, to which GetPrefix adds the function.
    std::string _prefixWithoutFuncName;
    bool _enableOrvantaSign = true;
    bool _enableClassName = true;

public:
    // A type is one bit, so a set of them fits one value; the bits from 1 to 256 add up to 511.
    enum class ELogType {
        None = 0,
        Log = 1,
        Warning = 2,
        Error = 4,
        Begin = 8,
        End = 16,
        Stop = 32,
        Proc = 64,
        Call = 128,
        Callback = 256,
        All = 511,
    };

    static constexpr std::string_view OrvantaSign = "Orvanta";

    LogClassPrinter(std::string className, std::string colorHex);
    // The function printers hold this object's address, and those in a copy would still point to
    // the first one.
    LogClassPrinter(const LogClassPrinter&) = delete;

    /// The same printer for the same name; it lives as long as this one.
    const FuncLogPrinter& GetFuncPrinter(std::string_view funcName);

    void Log(std::string_view funcName, std::string_view log) const;
    void Warning(std::string_view funcName, std::string_view log) const;
    void Error(std::string_view funcName, std::string_view log) const;

    /// Call it after changing `ClassName`.
    void RefreshPrefixWithoutFuncName();
    std::string GetPrefix(std::string_view funcName) const;
    bool IsEnabled(ELogType type) const;
    bool EnableOrvantaSign() const { return _enableOrvantaSign; }
    bool EnableClassName() const { return _enableClassName; }

    std::string ClassName;
    std::string ColorHex;
    const bool Enable = true;
    const bool EnableFuncName = true;
    const ELogType EnableLogTypes = ELogType::All;
};

} // namespace Orvanta::Util

namespace Orvanta {
using Util::FuncLogPrinter;
using Util::LogClassPrinter;
} // namespace Orvanta

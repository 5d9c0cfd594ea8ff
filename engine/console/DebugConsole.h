#pragma once

#include <functional>
#include <string>
#include <vector>

/// An overlay of developers' options, over every scene and at any time scale. Once initialised, F1 or the tab at the
/// screen's edge opens it.
namespace Engine::DebugConsole {

struct Option {
    enum class Kind { Action, Flag, Number };

    static Option Action(std::string label, std::function<void()> run);
    /// Without a setter it only shows its value.
    static Option Flag(std::string label, std::function<bool()> get, std::function<void(bool)> set = {});
    static Option Number(std::string label, std::function<double()> get, std::function<void(double)> set);

    Kind kind = Kind::Action;
    std::string label;
    std::function<double()> get;
    std::function<void(double)> set;
};

/// May be called before `Init`. Categories show in the order first named.
void Add(const std::string& category, std::vector<Option> options);

/// Only the first call does anything.
void Init();
bool IsInitialized();

} // namespace Engine::DebugConsole

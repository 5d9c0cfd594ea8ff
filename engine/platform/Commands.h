#pragma once

#include "engine/core/Loop.h"

#include <string>
#include <vector>

/// The subcommands of `pelanor-content`. One runs headless on a scratch data folder, with the content mounted and no
/// scene loaded. It returns the exit code; a logged error also fails it.
namespace Engine::Commands {

using Arguments = std::vector<std::string>;

bool Add(std::string name, std::string help, int (*run)(const Arguments&));
/// Runs the subcommand that the first argument names.
int Main(const Arguments& arguments);

} // namespace Engine::Commands

/// `CONTENT_COMMAND("render", "NAME FILE: draws a model to a PNG", Render);` at namespace scope.
#define CONTENT_COMMAND(name, help, function) ENGINE_AT_STARTUP(::Engine::Commands::Add(name, help, function))

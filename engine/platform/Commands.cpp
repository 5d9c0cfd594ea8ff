/*
 * Keeps a table of named subcommands and runs the one that is asked for. Commands enter it through
 * Add at startup, and Main looks the name up before it prepares the engine, so a mistyped name
 * costs no start. Usage mistakes exit with 2 and a failed preparation with 1.
 */
#include "engine/platform/Commands.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Runner.h"
#include "engine/platform/ScratchFolder.h"

#include <map>

namespace Engine::Commands {
namespace {

struct Command {
    std::string help;
    int (*run)(const Arguments&);
};

std::map<std::string, Command>& All()
{
    // Built on first use, so that registrations from other files find the map ready in whatever
    // order they run.
    static std::map<std::string, Command> commands;
    return commands;
}

int Check(const Arguments& arguments)
{
    if (!arguments.empty()) {
        Log::Error("check takes no arguments");
        return 2;
    }
    const Content::Report report = Content::Check();
    for (const std::string& type : report.unusedTypes)
        fmt::print("unused type: {}\n", type);
    fmt::print("{} files, {} errors, {} unused types\n", report.files, report.errors, report.unusedTypes.size());
    // Unused types are only listed; they do not fail the check.
    return report.errors > 0;
}

} // namespace

CONTENT_COMMAND("check", "loads and validates every content file, and lists the types that nothing uses", Check);

bool Add(std::string name, std::string help, int (*run)(const Arguments&))
{
    All()[std::move(name)] = {std::move(help), run};
    return true;
}

int Main(const Arguments& arguments)
{
    if (arguments.empty() || arguments[0] == "--help") {
        fmt::print("Usage: pelanor-content COMMAND [ARGUMENT...]\n");
        for (const auto& [name, command] : All())
            fmt::print("  {:<16} {}\n", name, command.help);
        return arguments.empty() ? 2 : 0;
    }
    const auto command = All().find(arguments[0]);
    if (command == All().end()) {
        Log::Error("Unknown command {}; see --help", arguments[0]);
        return 2;
    }

    // Stays in scope until after Runner::Stop, so the engine has its data folder to the end.
    const ScratchFolder data;
    if (!Runner::Prepare({.dataFolder = data.path, .headless = true}))
        return 1;
    int result = 0;
    // A command that throws leaves `result` at 0, and the error count then decides.
    Loop::Guarded(nullptr, [&] { result = command->second.run({arguments.begin() + 1, arguments.end()}); });
    Runner::Stop();
    // The command's own code wins: 2 with three logged errors stays 2, while 0 with three becomes
    // 1.
    return result != 0 ? result : Log::ErrorCount() > 0;
}

} // namespace Engine::Commands

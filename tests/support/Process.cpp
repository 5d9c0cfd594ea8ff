/*
 * Starts a child program with its output sent to a file in a scratch folder, and learns about it
 * by reading that file and collecting its exit status. Reap alone records the end, and a
 * non-negative m_ExitCode means the child is collected.
 */
#include "tests/support/Process.h"

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"

#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Engine;

Process::Process(std::vector<std::string> arguments)
{
    arguments.at(0) = Application::ProgramFolder() / arguments.at(0);
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (m_Folder.path / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawn(&m_Id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "Could not start " + arguments[0]);
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
}

int Process::Wait()
{
    Reap(0);
    return m_ExitCode;
}

void Process::Signal(int signal) const
{
    // After the child is reaped, the system may give its id to another process.
    if (m_ExitCode < 0)
        kill(m_Id, signal);
}

std::string Process::Output() const { return Files::Read(m_Folder.path / "output").value_or(""); }

bool Process::WaitForOutput(std::string_view text)
{
    while (!Strings::Contains(Output(), text) && !Reap(WNOHANG))
        usleep(5000);
    // Read once more, because the last output can arrive between the read above and the child's
    // end.
    return Strings::Contains(Output(), text);
}

bool Process::Reap(int flags)
{
    int status = 0;
    // Exit code 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
    if (m_ExitCode < 0 && waitpid(m_Id, &status, flags) == m_Id)
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_ExitCode >= 0;
}

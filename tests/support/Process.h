#pragma once

#include "engine/platform/ScratchFolder.h"

#include <string>
#include <vector>

/// One of our programs running as a child, which is ended with this object if it has not ended by itself.
class Process {
public:
    /// The first argument is a program beside the test program, such as "pelanor".
    explicit Process(std::vector<std::string> arguments);
    ~Process();

    /// Waits for the end. Gives the exit code, or 128 plus the signal.
    int Wait();
    void Signal(int signal) const;
    /// Both output streams so far.
    std::string Output() const;
    /// Waits until the output has the text; false if the program ends first.
    [[nodiscard]] bool WaitForOutput(std::string_view text);

private:
    bool Reap(int flags);

    Engine::ScratchFolder m_Folder;
    int m_Id = -1;
    int m_ExitCode = -1;
};

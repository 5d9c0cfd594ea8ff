/*
 * Creates a uniquely named folder in the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/platform/ScratchFolder.h"

#include <cerrno>
#include <cstdlib>

namespace Engine {
namespace {

Path CreateUnique()
{
    std::string name = std::filesystem::temp_directory_path() / "pelanor-XXXXXX";
    // Replaces the X's in the string itself, so name then holds the real path.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Could not create " + name);
    return name;
}

} // namespace

ScratchFolder::ScratchFolder() : path(CreateUnique()) {}
ScratchFolder::~ScratchFolder() { Files::Remove(path); }

} // namespace Engine

#pragma once

#include "engine/core/Files.h"

namespace Engine {

/// A new temporary folder, removed again with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path path;
};

} // namespace Engine

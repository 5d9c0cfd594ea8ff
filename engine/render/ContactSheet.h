#pragma once

#include "engine/platform/Window.h"

#include <string>
#include <vector>

namespace Engine {

/// Lays pictures out in rows, each under its caption.
class ContactSheet {
public:
    void Add(Snapshot picture, std::string caption);
    /// A lone picture comes back as it is. Writing captions resizes the screen and runs a frame.
    Snapshot Compose() const;

    /// Cuts away most of the plain margin.
    static Snapshot Trimmed(const Snapshot& picture);

private:
    std::vector<std::pair<Snapshot, std::string>> m_Entries;
};

} // namespace Engine

#pragma once

#include "engine/platform/Window.h"

#include <string>
#include <vector>

namespace Engine {

/// Lays pictures out in rows, each under its caption.
class ContactSheet {
public:
    explicit ContactSheet(int widestRow = 1640) : m_WidestRow(widestRow) {}

    void Add(Snapshot picture, std::string caption);
    /// A lone picture comes back as it is. Writing captions resizes the screen and runs a frame.
    Snapshot Compose() const;

    /// Cuts away most of the plain margin.
    static Snapshot Trimmed(const Snapshot& picture);
    /// Half as wide and high, each pixel the mean of four.
    static Snapshot Halved(const Snapshot& picture);

private:
    int m_WidestRow;
    std::vector<std::pair<Snapshot, std::string>> m_Entries;
};

} // namespace Engine

#pragma once

#include <optional>

namespace Engine {

/// Lets procedural motion build on a value that an animator may or may not have rewritten since the last frame.
template<class T>
class PoseOverride {
public:
    /// The value without the last override.
    T Base(const T& current)
    {
        if (current != m_Written)
            m_Base = current;
        return m_Base;
    }

    const T& Write(const T& value) { return m_Written.emplace(value); }

private:
    T m_Base{};
    std::optional<T> m_Written;
};

} // namespace Engine

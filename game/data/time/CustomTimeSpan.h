#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace Pelanor {

/// A duration as content writes it.
struct CustomTimeSpan {
    Engine::TimeSpan TimeSpan() const
    {
        return Engine::TimeSpan::FromSeconds(m_Hour * 3600.0 + m_Minute * 60.0 + m_Second);
    }

    int m_Hour = 0;
    int m_Minute = 0;
    int m_Second = 0;

    FIELDS(m_Hour, m_Minute, m_Second)
};

} // namespace Pelanor

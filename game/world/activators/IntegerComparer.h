/*
 * Lets an operator stored as data decide how two 64-bit integers are compared.
 */
#pragma once

#include "game/Prelude.h"

namespace Pelanor {

/// A comparison that content chooses: `{m_Match: GreaterThanOrEqualTo}`.
struct IntegerComparer {
    ENGINE_NESTED_ENUM(Match, Equal = 0, GreaterThan = 1, GreaterThanOrEqualTo = 2, LessThan = 3,
                       LessThanOrEqualTo = 4);

    // The live value belongs on the left: with GreaterThan, 5 against 3 passes and 3 against 5
    // fails.
    bool IsSuccessful(int64_t value, int64_t compareValue) const
    {
        switch (m_Match) {
        case Match::Equal: return value == compareValue;
        case Match::GreaterThan: return value > compareValue;
        case Match::GreaterThanOrEqualTo: return value >= compareValue;
        case Match::LessThan: return value < compareValue;
        case Match::LessThanOrEqualTo: return value <= compareValue;
        }
        // Reached only when m_Match holds none of the listed values; the comparison then fails.
        return false;
    }

    Match m_Match = Match::Equal;
    FIELDS(m_Match)
};

} // namespace Pelanor

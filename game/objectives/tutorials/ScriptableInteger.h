#pragma once

#include "game/Prelude.h"

namespace Pelanor {

namespace Tutorials {

/// A threshold that several features share.
class ScriptableInteger : public Asset {
    ENGINE_TYPE(ScriptableInteger, Asset)

public:
    int Value() const { return m_Value; }
    /// Stands for the conversion to int: a threshold left unset reads 0 instead of reading through no asset.
    static int ValueOf(Ref<ScriptableInteger> threshold) { return threshold ? threshold->m_Value : 0; }

private:
    int m_Value = 0;
};

/// Keeps related thresholds together.
class ScriptableIntegerContainer : public Asset {
    ENGINE_TYPE(ScriptableIntegerContainer, Asset)

public:
    std::vector<Ref<ScriptableInteger>> m_Values;
};

} // namespace Tutorials

using Tutorials::ScriptableInteger;
using Tutorials::ScriptableIntegerContainer;

} // namespace Pelanor

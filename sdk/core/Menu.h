#pragma once

#include "sdk/Prelude.h"

namespace Orvanta {

/// Marks a menu's object; it has no behaviour.
class Menu : public Component {
    ENGINE_TYPE(Menu, Component)
};

} // namespace Orvanta
